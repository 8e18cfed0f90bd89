// Every command findable and every key's doing seen, on a real X server: the
// menu (Shift+F10, the menu key, a right-click) lists every command of the
// table with its keys and runs them as the keys do; F1 lists every key; the
// About box names the version, the licence and the address; Ctrl+Q and
// Ctrl+W close the window as its close box does; the window's size keys
// reach the server; the sign over the total field says what R, C, a refusal
// and a sound that could not be played did, and fades; the current line's
// row is highlighted; the boxes open centred on the window.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include "app/CommandWindows.h"
#include "app/Sign.h"
#include "app/Theme.h"
#include "app/Window.h"
#include "dispatch/CommandMenu.h"
#include "store/StateFile.h"
#include "tests/window/WindowFixture.h"

namespace {

// How long a poll waits at the most: a busy machine only makes it slower.
constexpr int Deadline = 20000;

// The menu's entries by their words, over all its submenus.
QMap<QString, QAction*> menuActions(QMenu* menu) {
    QMap<QString, QAction*> actions;
    for (QAction* group : menu->actions())
        if (group->menu() != nullptr)
            for (QAction* action : group->menu()->actions())
                actions[action->text().section('\t', 0, 0)] = action;
    return actions;
}

// The size of the window as the X server has it.
QSize serverSize(const QWidget* window) {
    QProcess xdotool;
    xdotool.start("xdotool", {"getwindowgeometry", QString::number(window->winId())});
    if (!xdotool.waitForFinished(Deadline))
        return {};
    const QRegularExpressionMatch size =
        QRegularExpression("Geometry: (\\d+)x(\\d+)")
            .match(QString::fromUtf8(xdotool.readAllStandardOutput()));
    return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize();
}

} // namespace

class CommandsTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    CommandWindows& rooms() { return window_->commandWindows(); }
    Sign* sign() const { return window_->findChild<Sign*>("Sign"); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(sink(), k, mods);
    }
    void type(const QString& keys) { QTest::keyClicks(sink(), keys); }

  private slots:
    void init();
    void cleanup();
    void menuOpensFromItsKeysAndARightClick();
    void menuListsEveryCommandWithItsKeys();
    void menuEntryRunsWhatItsKeyRuns();
    void keysWindowListsEveryKey();
    void aboutNamesVersionLicenceAndAddress();
    void quitAndCloseKeepTheUnrecordedWork_data();
    void quitAndCloseKeepTheUnrecordedWork();
    void sizeKeysReachTheDisplay();
    void signSaysWhatAKeyDid_data();
    void signSaysWhatAKeyDid();
    void signFades();
    void currentRowFollowsTheLine();
    void noticeOpensCentredOnTheWindow_data();
    void noticeOpensCentredOnTheWindow();
};

void CommandsTest::init() {
    QVERIFY(openWindow());
    window_->loadTape();
}

void CommandsTest::cleanup() {
    closeWindow();
}

void CommandsTest::menuOpensFromItsKeysAndARightClick() {
    struct Opening {
        const char* how;
        std::function<void()> open;
    };
    const Opening openings[] = {
        {"Shift+F10", [this] { key(Qt::Key_F10, Qt::ShiftModifier); }},
        {"the menu key", [this] { key(Qt::Key_Menu); }},
        {"a right-click on the window",
         [this] {
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                                     window_->mapToGlobal(QPoint(4, 4)));
             QApplication::sendEvent(window_.get(), &click);
         }},
        {"a right-click on a key",
         [this] {
             QWidget* key = child("BtnNum55");
             QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2),
                                     key->mapToGlobal(QPoint(2, 2)));
             QApplication::sendEvent(key, &click);
         }},
    };
    for (const Opening& opening : openings) {
        opening.open();
        QVERIFY2(rooms().menu() != nullptr, opening.how);
        QTRY_VERIFY2_WITH_TIMEOUT(rooms().menu()->isVisible(), opening.how, Deadline);
        rooms().menu()->hide();
        QTRY_VERIFY_WITH_TIMEOUT(!rooms().menu()->isVisible(), Deadline);
    }
    // A right-click on a tape row recalls the row, as any click there does.
    QContextMenuEvent onRow(QContextMenuEvent::Mouse, QPoint(2, 2),
                            child("EqaWin2")->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(child("EqaWin2"), &onRow);
    QTest::qWait(50);
    QVERIFY(!rooms().menu()->isVisible());
    // From the keyboard it opens at the current line.
    key(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(rooms().menu()->isVisible(), Deadline);
    QWidget* row = child("EqaWin0");
    const QPoint under = row->mapToGlobal(QPoint(0, row->height() - 1));
    const QPoint menu = rooms().menu()->pos();
    QVERIFY2((menu - under).manhattanLength() <= 2,
             qPrintable(QString("menu at %1,%2, the row's corner at %3,%4")
                            .arg(menu.x())
                            .arg(menu.y())
                            .arg(under.x())
                            .arg(under.y())));
}

// One submenu for each group, in order, and every command of the table in
// its group with its keys after a tab, where a menu shows a shortcut.
void CommandsTest::menuListsEveryCommandWithItsKeys() {
    key(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = rooms().menu();
    QStringList groups;
    for (QAction* group : menu->actions())
        groups << group->text();
    QCOMPARE(groups, QStringList({"Tape", "Line", "Totals", "File", "View", "Help"}));
    const QMap<QString, QAction*> actions = menuActions(menu);
    int listed = 0;
    for (const MenuEntry& entry : MenuEntries()) {
        if (entry.command == Command::ShowMenu)
            continue;
        ++listed;
        QAction* action = actions.value(QString::fromUtf8(entry.words));
        QVERIFY2(action != nullptr, entry.words);
        QCOMPARE(action->text().section('\t', 1), QString::fromStdString(KeysText(entry)));
        QCOMPARE(qobject_cast<QMenu*>(action->parent())->title(),
                 QString::fromUtf8(MenuGroupWords(entry.group)));
    }
    QCOMPARE(actions.size(), listed);
    QVERIFY(actions["Record the tape"]->text().endsWith("\tR"));
    QVERIFY(actions["Copy the whole tape"]->text().endsWith("\tCtrl+Shift+C"));
    menu->hide();
}

// Through the dispatcher, as the key: C copies the total, Larger makes the
// window larger, and in subtotal mode the tax line is refused as X is.
void CommandsTest::menuEntryRunsWhatItsKeyRuns() {
    type("12\r");
    key(Qt::Key_F10, Qt::ShiftModifier);
    QMap<QString, QAction*> actions = menuActions(rooms().menu());
    QApplication::clipboard()->clear();
    actions["Copy the total"]->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));
    QCOMPARE(sign()->words(), QString("Copied 12"));
    actions["Larger"]->trigger();
    QCOMPARE(window_->zoom(), 125);
    actions["Actual size"]->trigger();
    QCOMPARE(window_->size(), QSize(329, 273));
    type("t");
    QVERIFY(window_->state().SubMode != FlagClear);
    const int lines = window_->state().LastLine;
    actions["Add the tax line"]->trigger();
    QCOMPARE(window_->state().LastLine, lines);
    rooms().menu()->hide();
}

void CommandsTest::keysWindowListsEveryKey() {
    key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(rooms().keys() != nullptr && rooms().keys()->isVisible(), Deadline);
    auto* table = rooms().keys()->findChild<QTreeWidget*>("KeysTable");
    QVERIFY(table != nullptr);
    QCOMPARE(table->topLevelItemCount(), 6);
    QMap<QString, QString> keys;
    for (int g = 0; g < table->topLevelItemCount(); ++g) {
        QTreeWidgetItem* group = table->topLevelItem(g);
        QVERIFY(group->isExpanded());
        for (int i = 0; i < group->childCount(); ++i)
            keys[group->child(i)->text(0)] = group->child(i)->text(1);
    }
    for (const MenuEntry& entry : MenuEntries())
        QCOMPARE(keys.value(QString::fromUtf8(entry.words), "(missing)"),
                 QString::fromStdString(KeysText(entry)));
    QCOMPARE(keys.value("This menu"), QString("Shift+F10 or Menu"));
    // F1 again, from the calculator, brings the same window back.
    rooms().keys()->close();
    key(Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(rooms().keys()->isVisible(), Deadline);
    QCOMPARE(window_->findChildren<QDialog*>("KeysWindow").size(), 1);
}

void CommandsTest::aboutNamesVersionLicenceAndAddress() {
    key(Qt::Key_F10, Qt::ShiftModifier);
    menuActions(rooms().menu())["About Pennyrow"]->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(rooms().about() != nullptr && rooms().about()->isVisible(), Deadline);
    const QString text = rooms().about()->text();
    QVERIFY2(QRegularExpression("^Pennyrow \\d+\\.\\d+\\.\\d+\n").match(text).hasMatch(),
             qPrintable(text));
    QVERIFY2(text.contains("MIT licence"), qPrintable(text));
    QVERIFY2(QRegularExpression("Home page: https://\\S+").match(text).hasMatch(),
             qPrintable(text));
    QVERIFY2(QRegularExpression("Source code: https://\\S+").match(text).hasMatch(),
             qPrintable(text));
    // It keeps nothing from the calculator: a key typed in the window still
    // goes to the tape.
    QVERIFY(!rooms().about()->isModal());
}

void CommandsTest::quitAndCloseKeepTheUnrecordedWork_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W);
}

// The line stored just before is written to the unrecorded tape, as at the
// close box, and the window says it is done.
void CommandsTest::quitAndCloseKeepTheUnrecordedWork() {
    QFETCH(int, key);
    QSignalSpy finished(window_.get(), &Window::finished);
    type("7\r");
    const QString unrecorded =
        QString::fromStdString(UnrecordedPath(window_->tapeLocation().statePath));
    QTest::keyClick(sink(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(finished.count(), 1);
    QVERIFY(window_->closing());
    QFile file(unrecorded);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(unrecorded));
    const QByteArray kept = file.readAll();
    QVERIFY2(kept.contains("\n7\r\n"), kept.constData()); // the line, in the tape's CRLF form
}

// Ctrl+plus makes the window at least 1.2 times as large each way on the
// display itself, and Ctrl+0 gives it back its own 329 x 273.
void CommandsTest::sizeKeysReachTheDisplay() {
    QTRY_COMPARE_WITH_TIMEOUT(serverSize(window_.get()), QSize(329, 273), Deadline);
    key(Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(serverSize(window_.get()).width() >= 1.2 * 329 &&
                                 serverSize(window_.get()).height() >= 1.2 * 273,
                             Deadline);
    key(Qt::Key_0, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(serverSize(window_.get()), QSize(329, 273), Deadline);
}

void CommandsTest::signSaysWhatAKeyDid_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("chord"); // a key held with Ctrl+Shift after the keys, or 0
    QTest::addColumn<QString>("words");
    // The program's folder has no recordings, so no sound plays.
    QTest::newRow("R") << "5\rr" << 0 << "Tape recorded";
    QTest::newRow("C") << "5\rc" << 0 << "Copied 5";
    QTest::newRow("Ctrl+Shift+C") << "5\r" << int(Qt::Key_C) << "Copied the tape";
    QTest::newRow("a refusal") << "1+\r" << 0
                               << "Not accepted: the line ends with an operator. No sound could be "
                                  "played";
    QTest::newRow("a readback without sound") << "5\rs" << 0 << "No sound could be played";
}

// The words the screen reader hears for what happened, for the eye; the
// labels' texts stay the design's.
void CommandsTest::signSaysWhatAKeyDid() {
    QFETCH(QString, keys);
    QFETCH(int, chord);
    QFETCH(QString, words);
    QVERIFY(!sign()->isVisible());
    type(keys);
    if (chord != 0)
        QTest::keyClick(sink(), Qt::Key(chord), Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(sign()->isVisible());
    QCOMPARE(sign()->words(), words);
    QCOMPARE(labelNamed("TotalWin0")->text(), QString("Total         "));
    // Over the total field, and in no way of a click on it.
    QVERIFY(child("TotalWin0")
                ->geometry()
                .united(child("TotalWin")->geometry())
                .contains(sign()->geometry()));
    QVERIFY(sign()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// It stays a moment, then fades and goes.
void CommandsTest::signFades() {
    QElapsedTimer shown;
    type("r");
    shown.start();
    QVERIFY(sign()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!sign()->isVisible(), Sign::StayMs + Sign::FadeMs + Deadline);
    QVERIFY2(shown.elapsed() >= Sign::StayMs, qPrintable(QString::number(shown.elapsed())));
}

void CommandsTest::currentRowFollowsTheLine() {
    const TapeColours colours = ColoursFor(QApplication::palette());
    auto back = [this](const char* name) {
        return labelNamed(name)->palette().color(QPalette::Window);
    };
    QCOMPARE(back("EqaWin0"), colours.current);
    type("5\r");
    QCOMPARE(back("EqaWin1"), colours.current);
    QCOMPARE(back("AnsWin1"), colours.current);
    QCOMPARE(back("EqaWin0"), colours.evenRow);
    key(Qt::Key_Up);
    QCOMPARE(back("EqaWin0"), colours.current);
    QCOMPARE(back("EqaWin1"), colours.oddRow);
}

void CommandsTest::noticeOpensCentredOnTheWindow_data() {
    QTest::addColumn<QPoint>("place");
    // Where the window opens, near the screen's left edge; and in the middle.
    QTest::newRow("at its own place") << QPoint(72, 91);
    QTest::newRow("in the middle") << QPoint(235, 163);
}

// The notice the start gives of unrecorded changes is wider than the window:
// it opens centred on the window all the same, whole on the screen, its text
// wrapped to fit.
void CommandsTest::noticeOpensCentredOnTheWindow() {
    QFETCH(QPoint, place);
    window_->move(place);
    QTRY_COMPARE_WITH_TIMEOUT(window_->pos(), place, Deadline);
    const std::string notice =
        "The tape was changed on Sunday 20 December 2026 at 10:15 and those changes were not "
        "recorded.\nCtrl+Z brings them back; Ctrl+Shift+Z then returns to the recorded tape.";
    QRect box, screen;
    QString text;
    Answerer<QMessageBox> answer([&](QMessageBox* shown) {
        box = shown->frameGeometry();
        screen = shown->screen()->availableGeometry();
        text = shown->text();
        shown->accept();
    });
    window_->platform().questions().notify(notice);
    QVERIFY(answer.seen());
    QCOMPARE(text, QString::fromStdString(notice));
    const QPoint centre = window_->frameGeometry().center();
    QVERIFY2(qAbs(box.center().x() - centre.x()) <= 2 && qAbs(box.center().y() - centre.y()) <= 2,
             qPrintable(QString("box centred at %1,%2, window at %3,%4")
                            .arg(box.center().x())
                            .arg(box.center().y())
                            .arg(centre.x())
                            .arg(centre.y())));
    QVERIFY2(screen.contains(box), qPrintable(QString("box %1,%2 %3x%4")
                                                  .arg(box.x())
                                                  .arg(box.y())
                                                  .arg(box.width())
                                                  .arg(box.height())));
}

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
