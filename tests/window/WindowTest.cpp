// The window's wiring: where every control stands and how it looks, which
// dispatcher call each key, click and MouseUp becomes, and the desktop side
// of the platform. What the calls then do is the core tests' business.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/TapeWidgets.h"
#include "app/Theme.h"
#include "app/Window.h"
#include "host/DesktopPaths.h"
#include "tests/BuildPaths.h"
#include "tests/RecordingOperations.h"
#include "tests/window/WindowFixture.h"

namespace {

// The returned operations append the text of each call, such as "KeyChar(55)", to the caller's
// list, which they hold by reference. The list must therefore outlive the window that was given
// the operations.
Operations recordingOps(QStringList& calls) {
    return RecordingOperations(
        [&calls](const std::string& c) { calls << QString::fromStdString(c); });
}

// A key as the desktop delivers it: to the widget that has the focus.
void sendKey(QWidget* target, int key, Qt::KeyboardModifiers mods, const QString& text) {
    // sendEvent delivers at once, without the event loop, so whatever the key sets off has been
    // recorded when sendKey returns. The release goes to the same target even if the press moved
    // the focus.
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(target, &release);
}

// Counts the key events that reach a control.
class KeySpy : public QObject {
  public:
    // Presses and releases both count, so one key typed at a watched control would add two.
    int keys = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ++keys;
        // False lets the event go on to its target, so the spy does not change what it watches.
        return false;
    }
};

} // namespace

// QtTest runs init before and cleanup after each row of a test's data, so each row starts with a
// window, a folder and a list of calls of its own. A slot ending in _data fills the table of the
// test whose name it extends. QObject has to stay the first base, as moc requires.
class WindowTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    // What the fixture's window has asked of its operations since init. The recording operations
    // hold a reference to this list, so tests clear it or compare it but the window must be closed
    // before it goes.
    QStringList calls_;

  private slots:
    void init();
    void cleanup();

    void geometry_data();
    void geometry();
    void keysStayApartInsideTheWindow();
    void backColour_data();
    void backColour();
    void textAtCreation_data();
    void textAtCreation();
    void fonts_data();
    void fonts();
    void windowFrame();
    void icon_data();
    void icon();

    void cellsMeasuredByFontMetrics_data();
    void cellsMeasuredByFontMetrics();

    void keyMapping_data();
    void keyMapping();
    void escapeClicksClr();
    void buttonClicks_data();
    void buttonClicks();
    void mouseUp_data();
    void mouseUp();
    void guideLinesLetClicksThrough_data();
    void guideLinesLetClicksThrough();

    void clipboardCopy_data();
    void clipboardCopy();
    void askOkCancel_data();
    void askOkCancel();
    void keyTypedRightAfterAnsweringReachesTheTape_data();
    void keyTypedRightAfterAnsweringReachesTheTape();
    void pressLostOnTheWayBackFromTheBox_data();
    void pressLostOnTheWayBackFromTheBox();
    void notifyShowsAnOkBox_data();
    void notifyShowsAnOkBox();
    void userDataDir_data();
    void userDataDir();
    void programDirIsTheGivenOne();

    void bringToFrontUnminimizes();
    void closeWhenIdleFinishesAtOnce();
    void closeDuringReadbackWaitsForIt();
    void typingThroughTheDesktopShowsTheEditLine();
    void noDisplayIsOneLineAndStatusOne();
    void printTapeNeedsNoDisplay_data();
    void printTapeNeedsNoDisplay();
};

// A failed QVERIFY returns from init at once, so the state below is not touched when no window
// came up, and QtTest then leaves out the test function.
void WindowTest::init() {
    calls_.clear();
    QVERIFY(openWindow(recordingOps(calls_)));
    // Line 3 of an eleven-line tape is current, with two characters typed.
    State& s = window_->state();
    s.LastLine = 10;
    s.CurLine = 3;
    s.CurLen = 2;
}

// QtTest calls this after a failed test as well. Without it the next openWindow would replace the
// temporary folder while the old window still stood over it.
void WindowTest::cleanup() {
    closeWindow();
}

// Rows are 16 pixels apart but 17 high, so neighbours share a line of pixels: row 0 covers y = 8
// to 24 and row 1 begins at 24. The columns do the same at x = 184. The totals stand where an
// eighth row would, at 8 + 16 * 7 = 120, and the guides run from 8 to 136, down to the bottom edge
// of the totals.
void WindowTest::geometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    for (int r = 0; r < 7; ++r) {
        const QByteArray e = "EqaWin" + QByteArray::number(r);
        const QByteArray a = "AnsWin" + QByteArray::number(r);
        QTest::newRow(e) << QString(e) << QRect(8, 8 + 16 * r, 177, 17);
        QTest::newRow(a) << QString(a) << QRect(184, 8 + 16 * r, 137, 17);
    }
    QTest::newRow("TotalWin0") << "TotalWin0" << QRect(8, 120, 177, 17);
    QTest::newRow("TotalWin") << "TotalWin" << QRect(184, 120, 137, 17);
    // Of the scroll bar only a strip one pixel wide and nine high, x = 328 and y = 264 to 272,
    // falls inside the 329 by 273 window. It has to be shown all the same, for it is the widget
    // that holds the keyboard focus in the tests below.
    QTest::newRow("VScroll") << "VScroll" << QRect(328, 264, 8, 18);
    QTest::newRow("Line1") << "Line1" << QRect(247, 8, 1, 129);
    QTest::newRow("Line2") << "Line2" << QRect(271, 8, 1, 129);
    // With digit groups drawn, the guide of the millions moves into the gap
    // that then stands where it stood.
    QTest::newRow("Line1 with digit groups") << "Line1" << QRect(245, 8, 1, 129);
    // The thousands' guide has no gap to its right and keeps its place, while the millions' guide
    // above moves two pixels left, from 247 to 245.
    QTest::newRow("Line2 with digit groups") << "Line2" << QRect(271, 8, 1, 129);
}

void WindowTest::geometry() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    // The row's name chooses the preference, so the ending "with digit groups" is part of the test
    // and not just a label. The preference is set for the other rows too, to off.
    setDigitGroups(QString(QTest::currentDataTag()).endsWith("with digit groups"));
    QWidget* w = child(name);
    QVERIFY2(w != nullptr, qPrintable(name));
    QCOMPARE(w->geometry(), rect);
    // isVisible says that the widget is shown, not that its pixels can be seen: the scroll bar
    // passes though nearly all of it lies outside the window.
    QVERIFY(w->isVisible());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        // One-pixel border, so that overlapping neighbours share it, with
        // the text inside it (the border's pixels are ThemeTest's).
        QCOMPARE(label->contentsRect(), QRect(1, 1, rect.width() - 2, rect.height() - 2));
    }
}

// The keypad's keys each have a place of their own inside the client area,
// clear of one another and of the tape.
void WindowTest::keysStayApartInsideTheWindow() {
    const QList<QPushButton*> keys = window_->findChildren<QPushButton*>();
    // Without this check a window with no keys at all would pass, as the loops below would have
    // nothing to look at.
    QVERIFY(!keys.isEmpty());
    // The fixed client size that windowFrame expects, with its origin at the top left corner.
    const QRect client(0, 0, 329, 273);
    // Each key is compared with each other key, so an overlapping pair is met from both sides and
    // the first one met is reported by name. geometry() is relative to the parent, so the
    // rectangles can be compared only while keys and cells share the window's origin.
    for (QPushButton* key : keys) {
        const QString name = key->objectName();
        QVERIFY2(key->isVisible(), qPrintable(name));
        QVERIFY2(client.contains(key->geometry()), qPrintable(name));
        for (QPushButton* other : keys)
            QVERIFY2(other == key || !key->geometry().intersects(other->geometry()),
                     qPrintable(name + " overlaps " + other->objectName()));
        for (QLabel* cell : window_->findChildren<QLabel*>())
            QVERIFY2(!key->geometry().intersects(cell->geometry()),
                     qPrintable(name + " covers " + cell->objectName()));
    }
}

void WindowTest::backColour_data() {
    QTest::addColumn<QString>("name");
    // "base" is the desktop's own window colour, "current" the colours of the
    // current line's row: the window opens with line 1 current.
    QTest::addColumn<QString>("colour");
    for (int r = 0; r < 7; ++r) {
        // Row 0 is current, the other even rows (2, 4 and 6) are tinted and the odd rows (1, 3 and
        // 5) keep the desktop's colour. The test for row 0 has to come first, since 0 is even as
        // well.
        const QString colour = r == 0 ? "current" : r % 2 == 0 ? "#ffffe0" : "base";
        const QByteArray e = "EqaWin" + QByteArray::number(r);
        const QByteArray a = "AnsWin" + QByteArray::number(r);
        QTest::newRow(e) << QString(e) << colour;
        QTest::newRow(a) << QString(a) << colour;
    }
    // The totals have the same colour as the window's own background, which windowFrame checks.
    QTest::newRow("TotalWin0") << "TotalWin0"
                               << "#c0ffff";
    QTest::newRow("TotalWin") << "TotalWin"
                              << "#c0ffff";
    QTest::newRow("BtnAc") << "BtnAc"
                           << "base";
    QTest::newRow("BtnNum48") << "BtnNum48"
                              << "base";
    QTest::newRow("BtnDown") << "BtnDown"
                             << "base";
}

void WindowTest::backColour() {
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QWidget* w = child(name);
    QVERIFY(w != nullptr);
    // The expected colours are worked out from the palette in force when the test runs, so the
    // rows named "base" and "current" hold under a light and a dark desktop alike; only the tints
    // are fixed values.
    const QPalette theme = QApplication::palette();
    const QString expected = colour == "base"      ? theme.color(QPalette::Base).name()
                             : colour == "current" ? ColoursFor(theme).current.name()
                                                   : colour;
    // A button is painted with the Button role of its palette, the cells with their own background
    // role, so each kind has to be asked for a different colour.
    if (qobject_cast<QPushButton*>(w) != nullptr) {
        QCOMPARE(w->palette().color(QPalette::Button).name(), expected);
    } else {
        // Without autoFillBackground the palette's background colour would be set but not painted,
        // and the comparison below would prove nothing about the screen.
        QVERIFY(w->autoFillBackground());
        QCOMPARE(w->palette().color(w->backgroundRole()).name(), expected);
        // The text must change with the background: on the current row it takes the desktop's
        // colour for highlighted text, on the tinted and plain rows and on the totals its ordinary
        // window text.
        QCOMPARE(
            w->palette().color(QPalette::WindowText),
            theme.color(colour == "current" ? QPalette::HighlightedText : QPalette::WindowText));
    }
}

void WindowTest::textAtCreation_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("alignment");
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    for (int r = 0; r < 7; ++r) {
        const QByteArray e = "EqaWin" + QByteArray::number(r);
        const QByteArray a = "AnsWin" + QByteArray::number(r);
        QTest::newRow(e) << QString(e) << "" << left;
        QTest::newRow(a) << QString(a) << "" << right;
    }
    // The cell is aligned to the right and the trailing spaces count towards the width, so they
    // hold the word away from the right border. Trimming the text would move it.
    QTest::newRow("TotalWin0") << "TotalWin0"
                               << "Total         " << right;
    QTest::newRow("TotalWin") << "TotalWin"
                              << "" << right;
    // The number in a BtnNum or BtnOp name is the character code of the key: 55 is "7", 46 is the
    // point and 42 the star. The clicks in buttonClicks hand the same number to the dispatcher.
    // BtnHome reads "End" in a new window.
    const char* buttons[][2] = {
        {"BtnAc", "Clr"},   {"BtnRec", "Rec"}, {"BtnCk", "Sd"},   {"BtnTax", "Tax"},
        {"BtnNum55", "7"},  {"BtnNum56", "8"}, {"BtnNum57", "9"}, {"BtnNum52", "4"},
        {"BtnNum53", "5"},  {"BtnNum54", "6"}, {"BtnNum49", "1"}, {"BtnNum50", "2"},
        {"BtnNum51", "3"},  {"BtnNum48", "0"}, {"BtnNum46", "."}, {"BtnIns", "Ins"},
        {"BtnLeft", "Lt"},  {"BtnOp42", "*"},  {"BtnOp43", "+"},  {"BtnDel", "Del"},
        {"BtnRight", "Rt"}, {"BtnOp47", "/"},  {"BtnOp45", "-"},  {"BtnHome", "End"},
        {"BtnUp", "Up"},    {"BtnDown", "Dn"},
    };
    // The 0 only fills the column, as each row needs a value for it; textAtCreation returns for a
    // button before it compares the alignment.
    for (auto& b : buttons)
        QTest::newRow(b[0]) << QString(b[0]) << QString(b[1]) << 0;
}

void WindowTest::textAtCreation() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, alignment);
    // The search is by type as well as by name, so a label gives null here and falls through to
    // the checks of text and alignment below.
    if (auto* button = window_->findChild<QPushButton*>(name)) {
        QCOMPARE(button->text(), text);
        return;
    }
    QLabel* label = labelNamed(name);
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), text);
    QCOMPARE(int(label->alignment()), alignment);
}

void WindowTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("EqaWin0") << "EqaWin0" << 13 << true;
    QTest::newRow("EqaWin5") << "EqaWin5" << 13 << true;
    QTest::newRow("AnsWin2") << "AnsWin2" << 13 << true;
    QTest::newRow("AnsWin6") << "AnsWin6" << 13 << true;
    QTest::newRow("TotalWin0") << "TotalWin0" << 16 << true;
    QTest::newRow("TotalWin") << "TotalWin" << 13 << true;
    // In these rows a key with three letters, such as "Clr" or "End", is set in 12 pixels, while
    // one or two characters take 16: that is why BtnCk ("Sd") and BtnLeft ("Lt") are listed with
    // the digits and signs.
    QTest::newRow("BtnAc") << "BtnAc" << 12 << false;
    QTest::newRow("BtnRec") << "BtnRec" << 12 << false;
    QTest::newRow("BtnTax") << "BtnTax" << 12 << false;
    QTest::newRow("BtnIns") << "BtnIns" << 12 << false;
    QTest::newRow("BtnDel") << "BtnDel" << 12 << false;
    QTest::newRow("BtnHome") << "BtnHome" << 12 << false;
    QTest::newRow("BtnCk") << "BtnCk" << 16 << false;
    QTest::newRow("BtnNum48") << "BtnNum48" << 16 << false;
    QTest::newRow("BtnLeft") << "BtnLeft" << 16 << false;
    QTest::newRow("BtnDown") << "BtnDown" << 16 << false;
    QTest::newRow("BtnOp43") << "BtnOp43" << 16 << false;
    QTest::newRow("BtnOp42") << "BtnOp42" << 16 << false;
    QTest::newRow("BtnOp47") << "BtnOp47" << 16 << false;
}

void WindowTest::fonts() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QWidget* w = child(name);
    QVERIFY(w != nullptr);
    // QFontInfo describes the font that was really found, whereas the widget's QFont would only
    // repeat what was asked for. A machine without Courier New may therefore show Liberation Mono,
    // which has the same metrics.
    const QFontInfo used(w->font());
    QStringList families{"Courier New", "Liberation Mono"};
    // Only the star and the slash may also come out in Courier; the plus key in the rows above has
    // to be in one of the two common families.
    if (name == "BtnOp42" || name == "BtnOp47")
        families << "Courier";
    QVERIFY2(families.contains(used.family()), qPrintable(used.family()));
    QCOMPARE(used.pixelSize(), pixels);
    QCOMPARE(used.bold(), bold);
}

void WindowTest::windowFrame() {
    QCOMPARE(window_->windowTitle(), QString("Pennyrow"));
    // geometry() leaves out the frame, so both the position and the size are those of the client
    // area. The size is the one that keysStayApartInsideTheWindow uses as its limit.
    QCOMPARE(window_->geometry(), QRect(72, 91, 329, 273));
    // With the minimum equal to the maximum the window cannot be resized, and the flags below
    // agree with that: it can be minimized and closed but has no maximize button.
    QCOMPARE(window_->minimumSize(), QSize(329, 273));
    QCOMPARE(window_->maximumSize(), QSize(329, 273));
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QCOMPARE(window_->palette().color(QPalette::Window).name(), QString("#c0ffff"));
    const QFontInfo used(window_->font());
    QVERIFY2(used.family() == "Courier New" || used.family() == "Liberation Mono",
             qPrintable(used.family()));
    QCOMPARE(used.pixelSize(), 16);
    QVERIFY(!used.bold());
}

// Pixels on either side of an edge pin it to the pixel. The band covers y = 6 to 25 over the full
// width; the vertical bar covers x = 14 to 17 and y = 9 to 22, the horizontal one x = 9 to 22 and
// y = 14 to 17. Together they make a white cross 14 pixels wide and high.
void WindowTest::icon_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QString>("colour");
    QTest::newRow("above the band") << QPoint(0, 5) << "transparent";
    QTest::newRow("band top left") << QPoint(0, 6) << "#008000";
    QTest::newRow("band bottom right") << QPoint(31, 25) << "#008000";
    QTest::newRow("below the band") << QPoint(31, 26) << "transparent";
    QTest::newRow("above the vertical bar") << QPoint(14, 8) << "#008000";
    QTest::newRow("vertical bar top") << QPoint(14, 9) << "#ffffff";
    QTest::newRow("vertical bar bottom") << QPoint(17, 22) << "#ffffff";
    QTest::newRow("beside the vertical bar") << QPoint(18, 10) << "#008000";
    QTest::newRow("below the vertical bar") << QPoint(17, 23) << "#008000";
    QTest::newRow("horizontal bar left") << QPoint(9, 14) << "#ffffff";
    QTest::newRow("horizontal bar right") << QPoint(22, 17) << "#ffffff";
    QTest::newRow("left of the horizontal bar") << QPoint(8, 15) << "#008000";
    QTest::newRow("under the horizontal bar") << QPoint(10, 18) << "#008000";
    QTest::newRow("centre") << QPoint(15, 15) << "#ffffff";
}

void WindowTest::icon() {
    QFETCH(QPoint, pixel);
    QFETCH(QString, colour);
    const QImage image = window_->windowIcon().pixmap(32, 32).toImage();
    // The size is checked before any pixel is read, because the coordinates are those of a 32 by
    // 32 image and an icon may hand out a smaller pixmap than it was asked for.
    QCOMPARE(image.size(), QSize(32, 32));
    const QColor c = image.pixelColor(pixel);
    if (colour == "transparent")
        QCOMPARE(c.alpha(), 0);
    else {
        // name() gives only red, green and blue, so the opacity needs a check of its own. For a
        // transparent pixel the colour has no meaning and is not compared.
        QCOMPARE(c.alpha(), 255);
        QCOMPARE(c.name(), colour);
    }
}

// Where a character lands in a label as drawn: answers end at x = 320 with
// trailing spaces counted, the guide lines fall between digit groups, and an
// expression label holds 21 characters. With the digit groups drawn apart,
// each guide stands in the gap left of its group, after the gaps to its
// right.
void WindowTest::cellsMeasuredByFontMetrics_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("gapsRight"); // -1: no digit groups drawn
    QTest::newRow("Line2 six cells from the right") << "Line2" << 6 << -1;
    QTest::newRow("Line1 nine cells from the right") << "Line1" << 9 << -1;
    // gapsRight counts the gaps passed on the way from the right end of the answer to the guide's
    // own gap: none for the thousands, and one, that of the thousands, for the millions.
    QTest::newRow("Line2 in the thousands' gap") << "Line2" << 6 << 0;
    QTest::newRow("Line1 in the millions' gap") << "Line1" << 9 << 1;
}

void WindowTest::cellsMeasuredByFontMetrics() {
    QFETCH(QString, line);
    QFETCH(int, cells);
    QFETCH(int, gapsRight);
    // The guides move with the preference, so it has to be set before child(line)->x() is read
    // below.
    setDigitGroups(gapsRight >= 0);
    QLabel* answer = labelNamed("AnsWin0");
    QLabel* expression = labelNamed("EqaWin0");
    const QFontMetricsF answerCells(answer->font());
    const QFontMetrics expressionCells(expression->font());
    // The border takes two of the 177 pixels and leaves 175. With digits 8 pixels wide, for
    // example, 21 of them need 168 and fit, while a 22nd would make it 176.
    QVERIFY(21 * expressionCells.horizontalAdvance('0') <= expression->contentsRect().width());

    // QRect::right() is the last pixel inside, so 1 is added to get the edge after it: 184 + 135 +
    // 1 = 320.
    const int textEnd = answer->x() + answer->contentsRect().right() + 1;
    QCOMPARE(textEnd, 320);
    // The left edge of the last `cells` characters. With digits 8 pixels wide, six cells give 320
    // - 48 = 272 and nine give 320 - 72 = 248.
    const double boundary = textEnd - cells * answerCells.horizontalAdvance('0');
    const int guide = child(line)->x();
    // With no gaps drawn the guide is one pixel wide and the boundary has to touch it, on its left
    // or its right edge: 272 for the guide at 271 and 248 for the one at 247 both pass, just at
    // the limit.
    if (gapsRight < 0) {
        QVERIFY2(boundary >= guide && boundary <= guide + 1, qPrintable(QString::number(boundary)));
        return;
    }
    // The gaps to the right have pushed the digits left, so the gap looked for ends that much
    // earlier. If a gap were 2 pixels wide and a digit 8, the millions' gap would end at 248 - 2 =
    // 246 and begin at 244, and the guide at 245 would stand inside it.
    const double gapEnd = boundary - gapsRight * DigitGroupGap;
    QVERIFY2(guide >= gapEnd - DigitGroupGap && guide < gapEnd,
             qPrintable(QString("guide %1, gap ending at %2").arg(guide).arg(gapEnd)));
}

// Each row gives the key code, the modifiers and the text that come together in one key event, and
// the whole list of calls expected from it. An empty list means that the key must reach no
// operation at all.
void WindowTest::keyMapping_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int keypad = Qt::KeypadModifier;
    // A page is seven lines, as many as the window has rows, and the sign gives the direction:
    // negative is up.
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << "" << QStringList{"PageScroll(-7)"};
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << ""
                               << QStringList{"PageScroll(7)"};
    QTest::newRow("End") << int(Qt::Key_End) << none << "" << QStringList{"GoEnd"};
    QTest::newRow("Home") << int(Qt::Key_Home) << none << "" << QStringList{"GoHome"};
    QTest::newRow("Left") << int(Qt::Key_Left) << none << "" << QStringList{"CursorLeft"};
    QTest::newRow("Up") << int(Qt::Key_Up) << none << "" << QStringList{"LineUp"};
    QTest::newRow("Right") << int(Qt::Key_Right) << none << "" << QStringList{"CursorRight"};
    QTest::newRow("Down") << int(Qt::Key_Down) << none << "" << QStringList{"LineDown"};
    QTest::newRow("Insert") << int(Qt::Key_Insert) << none << "" << QStringList{"InsertKey"};
    // This key brings a text, the character 0x7f, and still has to give a single call: DeleteKey,
    // with no KeyChar(127) behind it.
    QTest::newRow("Delete types no character")
        << int(Qt::Key_Delete) << none << "\x7f" << QStringList{"DeleteKey"};
    QTest::newRow("Shift+Up") << int(Qt::Key_Up) << shift << "" << QStringList{"LineUp"};
    QTest::newRow("Ctrl+Delete") << int(Qt::Key_Delete) << ctrl << "" << QStringList{"DeleteKey"};
    QTest::newRow("Shift+Home") << int(Qt::Key_Home) << shift << "" << QStringList{"GoHome"};
    // The keypad modifier does not change what a key does: Delete from the keypad is Delete, and
    // the keypad's 0 below types the same KeyChar(48) as BtnNum48.
    QTest::newRow("keypad Delete without Num Lock")
        << int(Qt::Key_Delete) << keypad << "" << QStringList{"DeleteKey"};
    QTest::newRow("digit 7") << int(Qt::Key_7) << none << "7" << QStringList{"KeyChar(55)"};
    QTest::newRow("keypad 0") << int(Qt::Key_0) << keypad << "0" << QStringList{"KeyChar(48)"};
    QTest::newRow("point") << int(Qt::Key_Period) << none << "." << QStringList{"KeyChar(46)"};
    // The comma arrives as 46, the code of the point, and not as its own 44, so either key types
    // the decimal sign.
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << "," << QStringList{"KeyChar(46)"};
    QTest::newRow("space") << int(Qt::Key_Space) << none << " " << QStringList{"KeyChar(32)"};
    // Qt's own codes for these equal the virtual keys Down and Left.
    QTest::newRow("opening parenthesis is not Down")
        << int(Qt::Key_ParenLeft) << shift << "(" << QStringList{"KeyChar(40)"};
    QTest::newRow("percent is not Left")
        << int(Qt::Key_Percent) << shift << "%" << QStringList{"KeyPercent"};
    QTest::newRow("Shift+8 star") << int(Qt::Key_Asterisk) << shift << "*"
                                  << QStringList{"KeyOperator(42)"};
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+"
                                 << QStringList{"KeyOperator(43)"};
    QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << QStringList{"KeyOperator(45)"};
    QTest::newRow("slash") << int(Qt::Key_Slash) << none << "/" << QStringList{"KeyOperator(47)"};
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r" << QStringList{"LineDown"};
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "\r"
                                  << QStringList{"LineDown"};
    QTest::newRow("equals") << int(Qt::Key_Equal) << none << "=" << QStringList{"LineDown"};
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << QStringList{"Backspace"};
    // The letter commands do not depend on the case: this row sends a capital, while
    // closeDuringReadbackWaitsForIt starts the readback with a small "s".
    QTest::newRow("S reads back") << int(Qt::Key_S) << shift << "S" << QStringList{"SpeakTape"};
    QTest::newRow("t subtotal") << int(Qt::Key_T) << none << "t" << QStringList{"ToggleSubtotal"};
    QTest::newRow("r records") << int(Qt::Key_R) << none << "r" << QStringList{"RecordTape"};
    QTest::newRow("z adds tax") << int(Qt::Key_Z) << none << "z" << QStringList{"AddTax"};
    QTest::newRow("Esc clicks Clr")
        << int(Qt::Key_Escape) << none << "\x1b" << QStringList{"ClearTape"};
    QTest::newRow("letter a") << int(Qt::Key_A) << none << "a" << QStringList{};
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << QStringList{};
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << shift << "" << QStringList{};
    QTest::newRow("F5") << int(Qt::Key_F5) << none << "" << QStringList{};
    QTest::newRow("Ctrl+A") << int(Qt::Key_A) << ctrl << "\x01" << QStringList{};
    // The event carries the text "1", yet nothing may be typed. A mapping that looked at the text
    // alone would fail here.
    QTest::newRow("Ctrl+1 types nothing") << int(Qt::Key_1) << ctrl << "1" << QStringList{};
    QTest::newRow("n notes the line") << int(Qt::Key_N) << none << "n" << QStringList{"NoteLine"};
    // With Ctrl held the text is a control character, 0x1a for the 26th letter, so the letter has
    // to come from the key code. The modifier also decides between this row and the plain "z",
    // which adds tax.
    QTest::newRow("Ctrl+Z undoes") << int(Qt::Key_Z) << ctrl << "\x1a" << QStringList{"UndoChange"};
    QTest::newRow("Ctrl+Shift+Z redoes")
        << int(Qt::Key_Z) << (ctrl | shift) << "\x1a" << QStringList{"RedoChange"};
    QTest::newRow("Ctrl+Y redoes") << int(Qt::Key_Y) << ctrl << "\x19" << QStringList{"RedoChange"};
    QTest::newRow("Ctrl+P prints") << int(Qt::Key_P) << ctrl << "\x10" << QStringList{"PrintRoll"};
    QTest::newRow("Ctrl+Shift+C copies the tape")
        << int(Qt::Key_C) << (ctrl | shift) << "\x03" << QStringList{"CopyTape"};
    // Of the three ways to press C only this one does nothing: with Shift as well it copies the
    // tape, and alone it copies the total, which clipboardCopy tests.
    QTest::newRow("Ctrl+C copies nothing") << int(Qt::Key_C) << ctrl << "\x03" << QStringList{};
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << QStringList{};
}

// Each key reaches the dispatcher as its KeyDown and KeyPress codes, and no
// control ever sees it: the focus stays on the scroll bar, which does not
// scroll on the navigation keys.
void WindowTest::keyMapping() {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QScrollBar* bar = sink();
    // A value away from the start of the range, so that a step up would show as well as a step
    // down.
    bar->setValue(50);
    bar->setFocus();
    KeySpy spy;
    // Of several filters on one object the last installed runs first, so the spy would count a key
    // before any filter the window has put on its controls. A count of nought thus means that the
    // key was taken at the application's level, before it was delivered to a control.
    for (QWidget* w : window_->findChildren<QWidget*>())
        w->installEventFilter(&spy);

    sendKey(bar, key, Qt::KeyboardModifiers(mods), text);

    QCOMPARE(calls_, calls);
    QCOMPARE(spy.keys, 0);
    QCOMPARE(bar->value(), 50);
    // This matters for Tab and Shift+Tab above all, which in an ordinary Qt window would move the
    // focus to another control.
    QCOMPARE(window_->focusWidget(), bar);
}

void WindowTest::escapeClicksClr() {
    // The focus starts on the window itself; had it been on the scroll bar already, its move there
    // could not be seen.
    window_->setFocus();
    sendKey(window_.get(), Qt::Key_Escape, Qt::NoModifier, "\x1b");
    QCOMPARE(calls_, QStringList{"ClearTape"});
    QCOMPARE(window_->focusWidget(), sink()); // as any click does
}

void WindowTest::buttonClicks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("call");
    QTest::newRow("BtnAc") << "BtnAc"
                           << "ClearTape";
    QTest::newRow("BtnRec") << "BtnRec"
                            << "RecordTape";
    QTest::newRow("BtnCk") << "BtnCk"
                           << "SpeakTape";
    QTest::newRow("BtnTax") << "BtnTax"
                            << "AddTax";
    // The code serves both as the end of the button's name and as the argument of the call, so
    // BtnNum55 has to give KeyChar(55), the same call that the key "7" gives in keyMapping_data.
    for (int code : {55, 56, 57, 52, 53, 54, 49, 50, 51, 48, 46}) {
        const QByteArray name = "BtnNum" + QByteArray::number(code);
        QTest::newRow(name) << QString(name) << QString("KeyChar(%1)").arg(code);
    }
    QTest::newRow("BtnIns") << "BtnIns"
                            << "InsertKey";
    QTest::newRow("BtnLeft") << "BtnLeft"
                             << "CursorLeft";
    QTest::newRow("BtnDel") << "BtnDel"
                            << "DeleteKey";
    QTest::newRow("BtnRight") << "BtnRight"
                              << "CursorRight";
    for (int code : {42, 43, 45, 47}) {
        const QByteArray name = "BtnOp" + QByteArray::number(code);
        QTest::newRow(name) << QString(name) << QString("KeyOperator(%1)").arg(code);
    }
    QTest::newRow("BtnHome below line 0") << "BtnHome"
                                          << "GoHome";
    QTest::newRow("BtnUp") << "BtnUp"
                           << "LineUp";
    QTest::newRow("BtnDown") << "BtnDown"
                             << "LineDown";
}

// A click reaches the dispatcher with the button and its index and leaves
// the focus on the scroll bar, so the next Enter is Enter, not the button.
void WindowTest::buttonClicks() {
    QFETCH(QString, name);
    QFETCH(QString, call);
    auto* button = window_->findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    // With this policy the click cannot give the button the focus. That the scroll bar has it
    // afterwards is then the window's own doing, and starting from the window makes the move
    // visible.
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    window_->setFocus();

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(calls_, QStringList{call});
    QCOMPARE(window_->focusWidget(), sink());

    sendKey(window_->focusWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
    // The whole list is compared, so the click must have given exactly one call and Enter exactly
    // one more.
    QCOMPARE(calls_, (QStringList{call, "LineDown"}));
}

void WindowTest::mouseUp_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("call");
    // The rows spread the three mouse buttons over the cells, since the calls do not depend on
    // which button was used.
    const int left = Qt::LeftButton, right = Qt::RightButton, middle = Qt::MiddleButton;
    QTest::newRow("EqaWin0 left") << "EqaWin0" << left << "RecallExpr(0)";
    QTest::newRow("EqaWin3 right") << "EqaWin3" << right << "RecallExpr(3)";
    QTest::newRow("EqaWin6 middle") << "EqaWin6" << middle << "RecallExpr(6)";
    QTest::newRow("AnsWin1 left") << "AnsWin1" << left << "RecallValue(1)";
    QTest::newRow("AnsWin5 right") << "AnsWin5" << right << "RecallValue(5)";
    // The totals count as the row after the tape's rows 0 to 6, hence index 7.
    QTest::newRow("TotalWin right") << "TotalWin" << right << "RecallValue(7)";
    QTest::newRow("TotalWin0 left") << "TotalWin0" << left << "ToggleSubtotal";
    QTest::newRow("TotalWin0 right") << "TotalWin0" << right << "ToggleSubtotal";
}

void WindowTest::mouseUp() {
    QFETCH(QString, name);
    QFETCH(int, button);
    QFETCH(QString, call);
    QLabel* label = labelNamed(name);
    QVERIFY(label != nullptr);
    window_->setFocus();
    QTest::mouseClick(label, Qt::MouseButton(button));
    QCOMPARE(calls_, QStringList{call});
    // Unlike a click on a key, a click on a cell leaves the focus where it was, here on the
    // window.
    QCOMPARE(window_->focusWidget(), window_.get());
}

void WindowTest::guideLinesLetClicksThrough_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("row");
    QTest::newRow("Line1 over AnsWin2") << "Line1" << 2;
    QTest::newRow("Line2 over AnsWin4") << "Line2" << 4;
}

// Clicks arrive as the desktop sends them, at a point of the window.
void WindowTest::guideLinesLetClicksThrough() {
    QFETCH(QString, line);
    QFETCH(int, row);
    // The point lies on the guide itself, in the middle of the row's height: for row 2 that is y =
    // 8 + 32 + 8 = 48, inside the cell that runs from 40 to 56.
    const QPoint at(child(line)->x(), 8 + 16 * row + 8);
    // The click goes to the native window, so that Qt has to find the widget under the point. Sent
    // to the answer's label directly, it would pass even if the guide swallowed clicks.
    QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(calls_, QStringList{QString("RecallValue(%1)").arg(row)});
}

void WindowTest::clipboardCopy_data() {
    QTest::addColumn<bool>("subMode");
    QTest::addColumn<QString>("copied");
    QTest::newRow("grand total") << false << "1234.5";
    QTest::newRow("subtotal") << true << "-0.05";
}

void WindowTest::clipboardCopy() {
    QFETCH(bool, subMode);
    QFETCH(QString, copied);
    State& s = window_->state();
    // Amounts are whole numbers of ten-thousandths: 12,345,000 / 10,000 is 1234.5 and -500 /
    // 10,000 is -0.05. The copied text has no trailing zeros and no separator between thousands.
    s.GrandTotal = 12'345'000;
    s.SubTotal = -500;
    s.SubMode = subMode ? FlagSet : FlagClear;
    // Fills the clipboard with something else first, so that a key which copied nothing cannot
    // pass on a text left there earlier.
    QGuiApplication::clipboard()->setText("stale");
    sendKey(sink(), Qt::Key_C, Qt::NoModifier, "c");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void WindowTest::askOkCancel_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("answer");
    QTest::newRow("OK") << "ok" << true;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("closing the box") << "close" << false;
    QTest::newRow("Enter takes the default") << "enter" << true;
    QTest::newRow("Esc") << "escape" << false;
}

void WindowTest::askOkCancel() {
    QFETCH(QString, action);
    QFETCH(bool, answer);
    QString title, text;
    bool okIsDefault = false;
    QTimer answerer;
    // askOkCancel does not return until the box is closed, so the answer has to come from a timer
    // that its event loop serves. The timer fires every 10 ms and does nothing until a message box
    // is the active modal widget.
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Stopped before the box is answered, since closing it may run events in which the timer
        // would fire again.
        answerer.stop();
        // What the box shows is copied out here because the box need not exist any more when the
        // comparisons run.
        title = box->windowTitle();
        text = box->text();
        okIsDefault = box->defaultButton() == box->button(QMessageBox::Ok);
        if (action == "ok")
            box->button(QMessageBox::Ok)->click();
        else if (action == "cancel")
            box->button(QMessageBox::Cancel)->click();
        else if (action == "close")
            box->close();
        else if (action == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    answerer.start(10);
    QCOMPARE(window_->platform().questions().askOkCancel("Clear screen ?"), answer);
    QCOMPARE(title, QString("Pennyrow"));
    QCOMPARE(text, QString("Clear screen ?"));
    QVERIFY(okIsDefault);
    // The keys that answered belong to the box alone: the Esc row, for one, must not also click
    // Clr in the window behind it.
    QVERIFY(calls_.isEmpty());
}

void WindowTest::keyTypedRightAfterAnsweringReachesTheTape_data() {
    QTest::addColumn<int>("answerKey");
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return) << "OK";
    QTest::newRow("Esc") << static_cast<int>(Qt::Key_Escape) << "Cancel";
}

// On native Wayland a key typed right after the one that answers a question
// still goes to the box whenever both come in one read, before the box is
// gone: it reaches the calculator, after the operation that asked, in the
// order typed. Keys to a box that is still open stay the box's.
void WindowTest::keyTypedRightAfterAnsweringReachesTheTape() {
    QFETCH(int, answerKey);
    QFETCH(QString, answer);
    // Both locals are captured by reference and are declared ahead of the operations that use
    // them. The window is destroyed before the list it writes to.
    QStringList calls;
    std::unique_ptr<Window> window;
    // The window takes its operations when it is built, while ClearTape needs the window to ask
    // its question. The pointer is still null here and is set before the first key is sent, which
    // is the earliest that the operation can run.
    const Operations ops = RecordingOperations([&](const std::string& call) {
        calls << QString::fromStdString(call);
        if (call != "ClearTape")
            return;
        // Queued before the question is asked, so that it runs inside the box's own event loop,
        // when the box is up and the operation is still waiting for its answer.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QWidget* focus = box->focusWidget();
            // This key comes before the answer and belongs to the open box, so no KeyChar(55) is
            // expected. The two sent after the answer go to the same widget, since the box has not
            // yet been left, but have to come out in the tape.
            sendKey(focus, Qt::Key_7, Qt::NoModifier, "7");
            sendKey(focus, answerKey, Qt::NoModifier, "");
            sendKey(focus, Qt::Key_5, Qt::NoModifier, "5");
            sendKey(focus, Qt::Key_Plus, Qt::NoModifier, "+");
        });
        const bool ok = window->platform().questions().askOkCancel("Clear screen ?");
        calls << (ok ? "answered OK" : "answered Cancel");
    });
    window = std::make_unique<Window>(dir_->path(), ops);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Esc clicks Clr, which calls ClearTape, and the whole exchange runs inside this one call. No
    // event loop runs between it and the comparison, so the held keys must have been passed on by
    // the time it returns, after the line "answered".
    sendKey(window->focusSinkWidget(), Qt::Key_Escape, Qt::NoModifier, "");
    QCOMPARE(calls,
             QStringList({"ClearTape", "answered " + answer, "KeyChar(53)", "KeyOperator(43)"}));
}

void WindowTest::pressLostOnTheWayBackFromTheBox_data() {
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("typedBetween");
    // The desktop's stamps on the answer and on the release (0: none), and
    // how long the window is kept from taking the release.
    QTest::addColumn<int>("answeredAt");
    QTest::addColumn<int>("releasedAt");
    QTest::addColumn<int>("takenAfterMs");
    QTest::addColumn<QStringList>("keys");
    // Only the release of "5" comes, right after the answer: it stands for
    // the press the toolkit dropped.
    QTest::newRow("release alone") << true << false << 0 << 0 << 0 << QStringList({"KeyChar(53)"});
    // "6" was typed in the meantime: the lost press cannot be put back in
    // its place, so it is not put back at all.
    QTest::newRow("another key between")
        << true << true << 0 << 0 << 0 << QStringList({"KeyChar(54)"});
    // Without a question a stray release (of the Enter that started the
    // program from a terminal) is nothing.
    QTest::newRow("no question") << false << false << 0 << 0 << 0 << QStringList();
    // A busy machine keeps the window from the events for over a second,
    // but they were typed a tenth of a second apart.
    QTest::newRow("typed at once, taken late")
        << true << false << 5000 << 5100 << 1100 << QStringList({"KeyChar(53)"});
    // Typed a second and a half after the answer: a stray release.
    QTest::newRow("typed later, taken at once")
        << true << false << 5000 << 6500 << 0 << QStringList();
}

// On native Wayland a press can go to the question box in the moment after
// the window took the box down, and the toolkit drops it; its release comes
// to the window.
void WindowTest::pressLostOnTheWayBackFromTheBox() {
    QFETCH(bool, asked);
    QFETCH(bool, typedBetween);
    QFETCH(int, answeredAt);
    QFETCH(int, releasedAt);
    QFETCH(int, takenAfterMs);
    QFETCH(QStringList, keys);
    // Each event made here carries releasedAt as its stamp, and a scan code that differs from key
    // to key, so that a release can be matched with its own press. It is delivered to the scroll
    // bar at once.
    auto key = [&](QEvent::Type type, int code, quint32 scan, const QString& text) {
        QKeyEvent event(type, code, Qt::NoModifier, scan, 0, 0, text);
        event.setTimestamp(releasedAt);
        QApplication::sendEvent(sink(), &event);
    };
    if (asked) {
        // Queued ahead of the question so that it runs once the box is up. Enter takes the default
        // button, which is why askOkCancel below has to return true.
        QTimer::singleShot(0, this, [answeredAt] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            // The answering key goes down and up in the box.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, "\r");
            press.setTimestamp(answeredAt);
            QApplication::sendEvent(box->focusWidget(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, 36, 0, 0, "\r");
            release.setTimestamp(answeredAt);
            QApplication::sendEvent(box->focusWidget(), &release);
        });
        QVERIFY(window_->platform().questions().askOkCancel("Clear screen ?"));
    }
    // From here on only the keys sent below count, whatever the question itself set off.
    calls_.clear();
    if (typedBetween) {
        key(QEvent::KeyPress, Qt::Key_6, 15, "6");
        key(QEvent::KeyRelease, Qt::Key_6, 15, "6");
    }
    // This delay is real, whereas the stamps are made up. For "typed at once, taken late" they lie
    // 5100 - 5000 = 100 ms apart and the key counts although 1100 ms have passed; for "typed
    // later, taken at once" they lie 1500 ms apart and it does not count. So the stamps decide,
    // not the moment of delivery.
    QThread::msleep(takenAfterMs);
    // No press of "5" is sent anywhere in this test, so a KeyChar(53) can only have come from this
    // release.
    key(QEvent::KeyRelease, Qt::Key_5, 14, "5");
    // A release whose press the window saw is only a release.
    key(QEvent::KeyPress, Qt::Key_7, 16, "7");
    key(QEvent::KeyRelease, Qt::Key_7, 16, "7");
    // The "7" has to appear once in each row, from its press alone. A release alone after a
    // question thus gives 53 and 55, another key in between gives 54 and 55, and with no question
    // only 55 is left.
    QCOMPARE(calls_, keys + QStringList({"KeyChar(55)"}));
}

void WindowTest::notifyShowsAnOkBox_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("OK") << "ok";
    QTest::newRow("Enter") << "enter";
    // A QMessageBox with a single button uses it for Esc and for closing as well, so these rows
    // end the box although it has no Cancel.
    QTest::newRow("Esc") << "escape";
    QTest::newRow("closing the box") << "close";
}

void WindowTest::notifyShowsAnOkBox() {
    QFETCH(QString, action);
    const QString text = "The tape could not be recorded: Permission denied\n/srv/<x>/Pennyr20.txt";
    QString title, shown;
    QList<QAbstractButton*> buttons;
    bool modal = false, answered = false;
    QTimer answerer;
    connect(&answerer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        answerer.stop();
        title = box->windowTitle();
        shown = box->text();
        // Only the number of buttons is looked at after notify has returned; the buttons belong to
        // the box and live no longer than it does.
        buttons = box->buttons();
        modal = box->isModal();
        // notify returns nothing, so this flag is what tells a box that came up and was answered
        // from a call that showed none.
        answered = true;
        if (action == "ok")
            box->button(QMessageBox::Ok)->click();
        else if (action == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->close();
    });
    answerer.start(10);
    window_->platform().questions().notify(text.toStdString());
    QVERIFY(answered);
    QCOMPARE(title, QString("Pennyrow"));
    QCOMPARE(shown, text); // plain text: the path's angle brackets stay
    QCOMPARE(buttons.size(), 1);
    QVERIFY(modal);
    QVERIFY(calls_.isEmpty());
}

void WindowTest::userDataDir_data() {
    QTest::addColumn<bool>("xdgSet");
    QTest::addColumn<QString>("xdg");
    QTest::addColumn<QString>("expected");
    QTest::newRow("absolute XDG_DATA_HOME") << true << "/srv/data"
                                            << "/srv/data/pennyrow";
    // The variable counts only when it holds an absolute path. A relative one, an empty one and
    // none at all give the same default below the home folder.
    QTest::newRow("relative XDG_DATA_HOME") << true << "data"
                                            << "/home/tester/.local/share/pennyrow";
    QTest::newRow("empty XDG_DATA_HOME") << true << ""
                                         << "/home/tester/.local/share/pennyrow";
    QTest::newRow("no XDG_DATA_HOME") << false << ""
                                      << "/home/tester/.local/share/pennyrow";
}

void WindowTest::userDataDir() {
    QFETCH(bool, xdgSet);
    QFETCH(QString, xdg);
    QFETCH(QString, expected);
    const QByteArray oldHome = qgetenv("HOME");
    // qgetenv gives an empty array both for an unset variable and for an empty one, so whether it
    // was set has to be remembered separately to restore it exactly.
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", "/home/tester");
    if (xdgSet)
        qputenv("XDG_DATA_HOME", xdg.toUtf8());
    else
        qunsetenv("XDG_DATA_HOME");
    const std::string got = UserDataDirFromEnvironment();
    // The environment is put back before the comparison, because a failing QCOMPARE returns at
    // once and would leave the made-up home folder to the tests that follow.
    qputenv("HOME", oldHome);
    if (hadXdg)
        qputenv("XDG_DATA_HOME", oldXdg);
    else
        qunsetenv("XDG_DATA_HOME");
    QCOMPARE(QString::fromStdString(got), expected);
}

void WindowTest::programDirIsTheGivenOne() {
    const std::string waves = dir_->path().toStdString() + "/Pnwave";
    QCOMPARE(window_->tapeLocation().waveDir, waves);
    // The same folder given with a slash at its end must give the same path, without a doubled
    // slash before "Pnwave".
    Window other(dir_->path() + "/");
    QCOMPARE(other.tapeLocation().waveDir, waves);
}

// A second start asks for the window: a minimized one comes back, and the
// tape in it is untouched.
void WindowTest::bringToFrontUnminimizes() {
    window_->show();
    window_->setWindowState(Qt::WindowMinimized);
    // Makes sure that the platform really minimized the window; otherwise the checks below would
    // hold without bringToFront doing anything.
    QVERIFY(window_->isMinimized());
    window_->bringToFront();
    QVERIFY(!window_->isMinimized());
    QVERIFY(window_->isVisible());
    QVERIFY(calls_.isEmpty());
}

void WindowTest::closeWhenIdleFinishesAtOnce() {
    QSignalSpy finished(window_.get(), &Window::finished);
    window_->close();
    // No event loop runs between close() and this line, so with no readback going on the signal
    // has to come from within close() itself, and only once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!window_->isVisible());
}

// Closing the window while a readback pumps events asks it to stop, draws
// nothing more and only ends the program once the readback has returned.
void WindowTest::closeDuringReadbackWaitsForIt() {
    QStringList calls;
    Operations ops = recordingOps(calls);
    // Both pointers are captured by the readback below before there is anything to point to. They
    // are set before the key that starts it is sent.
    Window* window = nullptr;
    QSignalSpy* finished = nullptr;
    int finishedInside = -1;
    // Replaces one operation only; the others go on recording into calls, which has to stay empty
    // to the end.
    ops.SpeakTape = [&](State& s) {
        s.Speaking = FlagSet;
        s.StopSpeech = FlagClear;
        // The close waits in the event queue and is carried out only when the loop below pumps
        // events, that is, in the middle of the readback.
        QTimer::singleShot(0, window, &QWidget::close);
        // The limit of 1000 rounds lets the test end with a failure, not hang, if closing does not
        // set StopSpeech.
        for (int i = 0; i < 1000 && s.StopSpeech == FlagClear; ++i)
            s.platform->scheduling().pumpEvents();
        // Stands for a readback that draws once more after the close. The label is expected to be
        // still empty at the end.
        s.platform->screen().setLabel(Label::EqaWin, 0, " late");
        // Counted while the readback is still running: 0 here and 1 after the key has been handled
        // show that the signal waited for the return.
        finishedInside = finished->count();
        s.Speaking = FlagClear;
    };
    Window w(dir_->path(), ops);
    window = &w;
    QSignalSpy spy(&w, &Window::finished);
    finished = &spy;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // Does not return until the replaced SpeakTape has, so the checks below see the window after
    // the readback has ended.
    sendKey(w.focusWidget(), Qt::Key_S, Qt::NoModifier, "s");

    QCOMPARE(w.state().StopSpeech, FlagSet);
    QCOMPARE(finishedInside, 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(w.findChild<QLabel*>("EqaWin0")->text(), QString());
    QVERIFY(!w.isVisible());
    // A key sent to the window after it has finished must not reach an operation any more.
    sendKey(&w, Qt::Key_1, Qt::NoModifier, "1");
    QVERIFY(calls.isEmpty());
}

// The whole road from the desktop's key events through the dispatcher and
// the line editor to the label.
void WindowTest::typingThroughTheDesktopShowsTheEditLine() {
    // This window is built without operations of its own and so gets the real ones; the fixture's
    // window only records calls and would leave the label empty.
    Window w(dir_->path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.loadTape();
    // keyClick on the native window hands the key in as the windowing system would, and Qt itself
    // then picks the widget with the focus.
    for (char c : std::string("12*3"))
        QTest::keyClick(w.windowHandle(), c);
    QCOMPARE(w.findChild<QLabel*>("EqaWin0")->text(), QString(" 12*3=="));
}

void WindowTest::noDisplayIsOneLineAndStatusOne() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    // The tests may themselves run on a platform chosen by this variable, such as offscreen, which
    // needs no display. Inherited, it would let the program start normally.
    env.remove("QT_QPA_PLATFORM");
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(dir_->path());
    program.start(QString::fromUtf8(WindowProgram), QStringList{});
    QVERIFY(program.waitForFinished(30000));
    // Qt left to itself aborts when it can start no platform plugin, which would count as a crash
    // here. The program must end by itself with status 1.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QByteArray err = program.readAllStandardError();
    // One newline, and that at the end, means exactly one line; the size check below keeps an all
    // but empty line from passing.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY(err.endsWith('\n') && err.size() > 10);
    QVERIFY(program.readAllStandardOutput().isEmpty());
}

void WindowTest::printTapeNeedsNoDisplay_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("out");
    // The text form ends its lines with a plain newline, the CSV form below with CR LF, as the
    // output is compared byte for byte.
    QTest::newRow("text") << QStringList{"--print-tape"}
                          << QByteArray("  1 12*3                            36               36\n"
                                        "    Total, 1 item                   36\n");
    QTest::newRow("csv") << QStringList{"--csv", "--print-tape"}
                         << QByteArray("line,expression,amount,balance,note\r\n1,12*3,36,36,\r\n"
                                       "total,1 item,36,,\r\n");
}

// The program prints the tape in its user's data folder and ends without a
// window, so it runs where there is no display at all.
void WindowTest::printTapeNeedsNoDisplay() {
    QFETCH(QStringList, args);
    QFETCH(QByteArray, out);
    const QString beside =
        QFileInfo(QString::fromUtf8(WindowProgram)).absolutePath() + "/Pennyr20.txt";
    // The test cannot tell the program to overlook such a tape, and the output would then depend
    // on what it holds.
    if (QFileInfo::exists(beside))
        QSKIP("a portable tape stands beside the program in the build tree");
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // The folder's name is the one that userDataDir expects below XDG_DATA_HOME.
    QVERIFY(QDir().mkpath(data.path() + "/pennyrow"));
    QFile file(data.path() + "/pennyrow/Pennyr20.txt");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A tape of one line, recorded with CR LF line ends: the expression 12*3 and its result, 36,
    // which both expected outputs show.
    file.write("5\r\n0\r\n0\r\n12*3\r\n36\r\n36\r\n");
    // Closing writes out what is still buffered, so the program started below finds the whole
    // tape.
    file.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    // Set only in the environment of the program to be started; that of the test process stays as
    // the fixture left it.
    env.insert("XDG_DATA_HOME", data.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QString::fromUtf8(WindowProgram), args);
    QVERIFY(program.waitForFinished(30000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), out);
    // Nothing may be written here, not even a warning of Qt's about the missing display.
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

// Makes the QApplication that the widgets need and runs the private slots in the order of their
// declaration. The class with Q_OBJECT is declared in a source file and not in a header, so its
// moc output has to be included below it.
QTEST_MAIN(WindowTest)
#include "WindowTest.moc"
