// The window's idle queue: the unrecorded tape is written once after a
// spell of typing, never more than a second behind it, and at the close.
#include <QElapsedTimer>
#include <QtTest>
#include <vector>

#include "app/IdleQueue.h"

class IdleQueueTest : public QObject {
    Q_OBJECT

  private slots:
    // Changes that come before the queue has had its quiet time are one
    // write: the latest, which holds all of them.
    void aSpellOfChangesIsOneWrite() {
        QObject owner;
        IdleQueue queue(&owner);
        std::vector<int> ran;
        for (int change = 1; change <= 5; ++change)
            queue.post([&ran, change] { ran.push_back(change); });
        QTRY_VERIFY_WITH_TIMEOUT(!queue.waiting(), 10000);
        QCOMPARE(ran, std::vector<int>{5});
    }

    // Typing that never pauses is still written while it goes on: the spell
    // is written once its limit has passed, though changes keep coming.
    void typingThatNeverPausesIsWrittenAsItGoes() {
        QObject owner;
        IdleQueue queue(&owner);
        std::vector<int> ran;
        QElapsedTimer spell;
        spell.start();
        int change = 0;
        while (spell.elapsed() < 3 * IdleQueue::MaxBehindMs) {
            ++change;
            queue.post([&ran, change] { ran.push_back(change); });
            QTest::qWait(IdleQueue::QuietMs / 3);
        }
        QVERIFY2(!ran.empty(), "nothing was written in three seconds of typing");
        queue.runNow();
        QCOMPARE(ran.back(), change);
    }

    // At the close the write still waiting is made at once.
    void theCloseWritesWhatWaits() {
        QObject owner;
        IdleQueue queue(&owner);
        int ran = 0;
        queue.post([&ran] { ++ran; });
        queue.runNow();
        QCOMPARE(ran, 1);
        QVERIFY(!queue.waiting());
        QTest::qWait(IdleQueue::QuietMs * 2);
        QCOMPARE(ran, 1);
    }
};

QTEST_MAIN(IdleQueueTest)
#include "IdleQueueTest.moc"
