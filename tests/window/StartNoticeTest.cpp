// What the start has to tell comes once the window is on the screen: the
// question about changes that were not recorded waits for the window's
// first paint, so that it never holds that paint up, and offers its three
// answers as buttons of their own.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "tests/window/WindowFixture.h"

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether a widget has been painted.
class Painted : public QObject {
  public:
    explicit Painted(QWidget* widget) { widget->installEventFilter(this); }
    bool yes() const { return painted_; }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted_ = painted_ || event->type() == QEvent::Paint;
        return false;
    }

  private:
    bool painted_ = false;
};

const QByteArray Recorded = "5\r\n1\r\n0\r\n10\r\n10\r\n10\r\n";
const QByteArray Left = "5\r\n1\r\n1\r\n10\r\n10\r\n20\r\n20\r\n30\r\n";

} // namespace

class StartNoticeTest : public QObject, public WindowFixture {
    Q_OBJECT

  private:
    QString data(const QString& name) const { return dir_->path() + "/data/pennyrow/" + name; }
    void leaveChanges() {
        write(data("Pennyr20.txt"), Recorded);
        write(data("Pennyr20.unrecorded.txt"), Left);
    }

  private slots:
    void cleanup() { closeWindow(); }

    // A window loaded before it was ever painted asks nothing until it is.
    void theQuestionWaitsForTheFirstPaint() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", (dir_->path() + "/data").toUtf8());
        leaveChanges();
        window_ = std::make_unique<Window>(dir_->path());
        window_->loadTape();
        QTest::qWait(50);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(window_->state().LastLine, 0); // the recorded tape, drawn first

        QStringList buttons;
        QString text;
        bool painted = false;
        const Painted windowPainted(window_.get());
        Answerer<QMessageBox> answer([&](QMessageBox* box) {
            painted = windowPainted.yes();
            text = box->text();
            for (QAbstractButton* button : box->buttons())
                buttons << button->text();
            QCOMPARE(box->defaultButton()->text(), QString("Bring them back"));
            QCOMPARE(box->escapeButton()->text(), QString("Decide later"));
            box->defaultButton()->click();
        });
        window_->show();
        QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), 10000);
        QVERIFY(painted);
        QVERIFY2(text.startsWith("The tape was changed on "), qPrintable(text));
        QCOMPARE(buttons,
                 (QStringList{"Bring them back", "Keep the recorded tape", "Decide later"}));
        QCOMPARE(window_->state().LastLine, 1); // brought back
        QCOMPARE(labelNamed("TotalWin")->text().trimmed(), QString("30"));
    }

    // The answer in the middle keeps the recorded tape and the changes both:
    // their file is moved aside, not deleted.
    void keepingTheRecordedTapeKeepsTheChangesAside() {
        QVERIFY(openWindow());
        leaveChanges();
        Answerer<QMessageBox> answer([](QMessageBox* box) {
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Keep the recorded tape")
                    button->click();
        });
        window_->loadTape();
        QTRY_VERIFY_WITH_TIMEOUT(answer.seen(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), nullptr, 10000);
        QCOMPARE(window_->state().LastLine, 0);
        QVERIFY(!QFile::exists(data("Pennyr20.unrecorded.txt")));
        const QStringList kept = QDir(dir_->path() + "/data/pennyrow")
                                     .entryList({"Pennyr20.unrecorded.kept-*.txt"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QFile file(data(kept.front()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), Left);
    }
};

QTEST_MAIN(StartNoticeTest)
#include "StartNoticeTest.moc"
