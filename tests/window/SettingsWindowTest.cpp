// The settings box in the window: Ctrl+, shows it with the tape's tax rate
// and confirmation and the program's preferences as they stand; each change
// takes effect at once, the tape's two go to the tape file with Record, the
// preferences to the user's configuration, and a start reads them again.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include "app/SettingsDialog.h"
#include "app/TapeWidgets.h"
#include "tests/window/WindowFixture.h"

class SettingsWindowTest : public QObject, public WindowFixture {
    Q_OBJECT

  private:
    // Opens the settings with Ctrl+, and does `use` with the box up; the box
    // is closed after it unless it closed it.
    void withSettings(const std::function<void(SettingsDialog*)>& use) {
        Answerer<SettingsDialog> answer([&](SettingsDialog* box) {
            use(box);
            if (box->isVisible())
                box->reject();
        });
        QTest::keyClick(sink(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(answer.seen());
    }

    QString configFile() const { return dir_->path() + "/config/pennyrow/pennyrow.conf"; }

    void typeLine(const QString& line) {
        QTest::keyClicks(sink(), line);
        QTest::keyClick(sink(), Qt::Key_Return);
    }

  private slots:
    void init() {
        QVERIFY(openWindow());
        window_->loadTape();
    }
    void cleanup() { closeWindow(); }

    void showsWhatStands() {
        window_->state().TaxPercent = "8.25";
        withSettings([](SettingsDialog* box) {
            QCOMPARE(box->findChild<QLineEdit*>("TaxRate")->text(), QString("8.25"));
            QCOMPARE(box->findChild<QComboBox*>("ConfirmMode")->currentText(),
                     QString("Ask before a Clear"));
            QCOMPARE(box->findChild<QCheckBox*>("digitGroups")->isChecked(), true);
            QCOMPARE(box->findChild<QCheckBox*>("addingMachine")->isChecked(), false);
            QCOMPARE(box->findChild<QCheckBox*>("deskPercent")->isChecked(), false);
            // A screen reader hears each preference by its words.
            QCOMPARE(box->findChild<QCheckBox*>("deskPercent")->text(),
                     QString("Percent as a desk calculator: 200-10% is 180"));
        });
    }

    // Each preference takes effect as it is ticked, and is kept for the next
    // start in the user's configuration, never in the tape file.
    void eachPreferenceTakesEffectAtOnce() {
        QWidget* line1 = child("Line1");
        QCOMPARE(line1->x(), 245);
        withSettings([&](SettingsDialog* box) {
            box->findChild<QCheckBox*>("digitGroups")->click();
            QCOMPARE(line1->x(), 247);
            box->findChild<QCheckBox*>("addingMachine")->click();
            QVERIFY(window_->state().AddingMachine);
            box->findChild<QCheckBox*>("deskPercent")->click();
            QVERIFY(window_->state().DeskPercent);
        });
        typeLine("1234");
        QCOMPARE(QString::fromStdString(window_->state().TapeExpr[0]), QString("12.34"));
        QTest::keyClicks(sink(), "20000-10%");
        QCOMPARE(QString::fromStdString(window_->state().EditText),
                 QString("200.00-200.00*10/100"));

        const Preferences again(configFile());
        QCOMPARE(again.on(Preference::DigitGroups), false);
        QCOMPARE(again.on(Preference::AddingMachine), true);
        QCOMPARE(again.on(Preference::DeskPercent), true);
        // A window started now takes them.
        Window next(window_->tapeLocation());
        QVERIFY(next.state().AddingMachine && next.state().DeskPercent);
        QCOMPARE(next.findChild<QWidget*>("Line1")->x(), 247);

        // And off again.
        withSettings([](SettingsDialog* box) {
            box->findChild<QCheckBox*>("addingMachine")->click();
            box->findChild<QCheckBox*>("deskPercent")->click();
        });
        QVERIFY(!window_->state().AddingMachine && !window_->state().DeskPercent);
        QTest::keyClick(sink(), Qt::Key_R);
        QFile tape(window_->tapeLocation().statePath.c_str());
        QVERIFY(tape.open(QIODevice::ReadOnly));
        QVERIFY(!tape.readAll().contains("digitGroups"));
    }

    // The tax rate and the confirmation stay the tape file's: Record writes
    // them as its first two lines.
    void theTapesSettingsGoToItsFile() {
        withSettings([](SettingsDialog* box) {
            box->findChild<QLineEdit*>("TaxRate")->setText("8.25");
            auto* confirm = box->findChild<QComboBox*>("ConfirmMode");
            confirm->setCurrentIndex(confirm->findText("Never ask"));
            emit confirm->activated(confirm->currentIndex());
        });
        QCOMPARE(window_->state().TaxPercent, std::string("8.25"));
        typeLine("100");
        QTest::keyClick(sink(), Qt::Key_X);
        QCOMPARE(QString::fromStdString(window_->state().TapeExpr[1]), QString("100*.0825"));
        QTest::keyClick(sink(), Qt::Key_R); // asks nothing now
        QFile tape(window_->tapeLocation().statePath.c_str());
        QVERIFY(tape.open(QIODevice::ReadOnly));
        QVERIFY(tape.readAll().startsWith("8.25\r\n0\r\n1\r\n"));
    }

    // A rate the tape file could not hold is refused with the error, and the
    // box stays up with the tape's rate, to be typed again.
    void aRefusedRateKeepsTheBoxUp() {
        bool stayed = false;
        withSettings([&](SettingsDialog* box) {
            auto* rate = box->findChild<QLineEdit*>("TaxRate");
            rate->setText("8,25 %");
            box->reject();
            stayed = box->isVisible();
            QCOMPARE(rate->text(), QString("5"));
        });
        QVERIFY(stayed);
        QCOMPARE(window_->state().TaxPercent, std::string("5"));
    }

    // Digit groups are drawn, not written: the cells' texts are the same
    // with them and without, and only the pixels differ.
    void digitGroupsLeaveTheTextsAlone() {
        typeLine("1234567.89");
        QLabel* answer = labelNamed("AnsWin0");
        QLabel* total = labelNamed("TotalWin");
        const QImage grouped = answer->grab().toImage();
        const QString groupedText = answer->text(), groupedTotal = total->text();
        setDigitGroups(false);
        QCOMPARE(answer->text(), groupedText);
        QCOMPARE(total->text(), groupedTotal);
        QCOMPARE(groupedText, QString("1234567.89"));
        QVERIFY(answer->grab().toImage() != grouped);
        // Text that is no amount is drawn as it stands.
        answer->setText("12*3");
        const QImage plain = answer->grab().toImage();
        setDigitGroups(true);
        QCOMPARE(answer->grab().toImage(), plain);
    }
};

QTEST_MAIN(SettingsWindowTest)
#include "SettingsWindowTest.moc"
