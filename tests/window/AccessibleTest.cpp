// What assistive technology finds in the window: every key by what it does,
// the rows, the total and the focus in words taken from the tape, the guide
// lines left out, and the change events after each input; and the keys of
// other keyboard layouts reaching the same entries as the main keys.
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/Window.h"
#include "tests/RecordingOperations.h"
#include "tests/window/WindowFixture.h"

namespace {

// The accessibility events the window raises, as "Type:text" lines.
QStringList* seenEvents = nullptr;

void recordEvent(QAccessibleEvent* event) {
    if (seenEvents == nullptr)
        return;
    QString line;
    switch (event->type()) {
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        line = "TextUpdated:" + e->textInserted();
        break;
    }
    case QAccessible::TextRemoved:
        line = "TextRemoved:" + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextCaretMoved:
        line = "Caret:" +
               QString::number(static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition());
        break;
    case QAccessible::NameChanged:
        line = "Name:" + event->accessibleInterface()->text(QAccessible::Name);
        break;
    default:
        return;
    }
    *seenEvents << line;
}

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QString spokenText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}

void typeKeys(Window& w, const QString& keys) {
    for (QChar c : keys) {
        if (c == '\r')
            QTest::keyClick(w.windowHandle(), Qt::Key_Return);
        else if (c == '\b')
            QTest::keyClick(w.windowHandle(), Qt::Key_Backspace);
        else
            QTest::keyClick(w.windowHandle(), c.toLatin1());
    }
}

} // namespace

class AccessibleTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    QStringList events_;

    QAccessibleInterface* sink() const {
        return accessible(window_->findChild<QScrollBar*>("VScroll"));
    }
    QString nameOf(const QString& control) const {
        return accessible(window_->findChild<QWidget*>(control))->text(QAccessible::Name);
    }

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keysSayWhatTheyDo_data();
    void keysSayWhatTheyDo();
    void speakKeyFollowsSubtotalMode();
    void treeLeavesOutGuideLinesAndDuplicates();

    void focusReadsTheCurrentLine_data();
    void focusReadsTheCurrentLine();
    void rowsAndTotalReadFromTheTape();
    void enterIsHeardAsTheLineThenTheTotal();
    void refusalIsSaidInWords();
    void backspaceRemovesJustTheCharacter();
    void unchangedInputRaisesNothing();

    void layoutKeys_data();
    void layoutKeys();
};

void AccessibleTest::initTestCase() {
    // The bridge comes up once the AT-SPI bus has answered.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(recordEvent);
}

void AccessibleTest::init() {
    QVERIFY(openWindow());
    window_->load();
    events_.clear();
    seenEvents = &events_;
}

void AccessibleTest::cleanup() {
    seenEvents = nullptr;
    closeWindow();
}

void AccessibleTest::keysSayWhatTheyDo_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key"); // what the description names as the key
    const char* rows[][4] = {
        {"BtnAc", "Clr", "Clear tape", "Escape"},
        {"BtnRec", "Rec", "Record tape", "R"},
        {"BtnCk", "Sd", "Speak tape", "S"},
        {"BtnTax", "Tax", "Tax", "X or Z"},
        {"BtnIns", "Ins", "Insert line", "Insert"},
        {"BtnDel", "Del", "Delete", "Delete"},
        {"BtnLeft", "Lt", "Cursor left", "Left arrow"},
        {"BtnRight", "Rt", "Cursor right", "Right arrow"},
        {"BtnUp", "Up", "Line up", "Up arrow"},
        {"BtnDown", "Dn", "Line down", "Enter"},
        {"BtnHome", "End", "Home or end", "Home, End"},
        {"BtnNum46", ".", "Point", "comma"},
        {"BtnOp43", "+", "Plus", "+"},
        {"BtnOp45", "-", "Minus", "-"},
        {"BtnOp42", "*", "Times", "*"},
        {"BtnOp47", "/", "Divided by", "/"},
    };
    for (auto& r : rows)
        QTest::newRow(r[0]) << QString(r[0]) << QString(r[1]) << QString(r[2]) << QString(r[3]);
    for (char d = '0'; d <= '9'; ++d) {
        const QByteArray control = "BtnNum" + QByteArray::number(static_cast<int>(d));
        QTest::newRow(control) << QString(control) << QString(QChar(d)) << QString(QChar(d))
                               << QString(QChar(d));
    }
}

// The caption stays on the key; the name and description say what it does.
void AccessibleTest::keysSayWhatTheyDo() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    QFETCH(QString, key);
    auto* button = window_->findChild<QPushButton*>(control);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QAccessibleInterface* iface = accessible(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    const QString description = iface->text(QAccessible::Description);
    QVERIFY2(description.contains("Key: " + key) || description.contains("Keys: " + key) ||
                 description.contains(key),
             qPrintable(description));
}

void AccessibleTest::speakKeyFollowsSubtotalMode() {
    typeKeys(*window_, "12\rt");
    QCOMPARE(window_->state().SubMode, FlagSet);
    QCOMPARE(nameOf("BtnCk"), QString("Speak subtotal"));
    QVERIFY(events_.contains("Name:Speak subtotal"));
    QTest::keyClick(window_->windowHandle(), 't');
    QCOMPARE(nameOf("BtnCk"), QString("Speak tape"));
}

void AccessibleTest::treeLeavesOutGuideLinesAndDuplicates() {
    QAccessibleInterface* win = accessible(window_.get());
    QCOMPARE(win->role(), QAccessible::Window);
    QCOMPARE(win->text(QAccessible::Name), QString("Pennyrow"));
    QStringList names;
    for (int i = 0; i < win->childCount(); ++i) {
        QAccessibleInterface* child = win->child(i);
        QVERIFY(child != nullptr);
        QCOMPARE(win->indexOfChild(child), i);
        QCOMPARE(child->parent()->object(), window_.get());
        names << child->object()->objectName();
    }
    for (const char* hidden : {"Line1", "Line2", "TotalWin0", "AnsWin0", "AnsWin6"})
        QVERIFY2(!names.contains(hidden), hidden);
    QStringList expected;
    for (int r = 0; r < 7; ++r)
        expected << QString("EqaWin%1").arg(r);
    expected << "TotalWin";
    QCOMPARE(names.mid(0, 8), expected);
    QCOMPARE(names.size(), 8 + 26 + 1);
    QCOMPARE(names.last(), QString("VScroll"));
    // Every key and row has a name; nothing in the tree is unnamed.
    for (int i = 0; i < win->childCount(); ++i)
        QVERIFY2(!win->child(i)->text(QAccessible::Name).isEmpty(), qPrintable(names[i]));
    // A point on a guide line finds the row under it.
    QAccessibleInterface* under = win->childAt(window_->mapToGlobal(QPoint(247, 20)).x(),
                                               window_->mapToGlobal(QPoint(247, 20)).y());
    QVERIFY(under == nullptr || under->object()->objectName() != "Line1");
}

void AccessibleTest::focusReadsTheCurrentLine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reading");
    QTest::newRow("empty tape") << ""
                                << "Line 1: empty";
    QTest::newRow("typing on the new line") << "12+3"
                                            << "Line 1: 12+3";
    QTest::newRow("stored line made current") << "12+3\r\x01"
                                              << "Line 1: 12+3, 15";
    QTest::newRow("cursor on a character") << "12+3\x02\x02"
                                           << "Line 1: 12+3, cursor on character 3";
    QTest::newRow("subtotal range") << "12+3\r4.5\r\x01t\x01"
                                    << "Subtotal of lines 1 to 2: 19.50. Line 1: 12+3, 15";
}

// \x01 is the Up arrow, \x02 the Left arrow.
void AccessibleTest::focusReadsTheCurrentLine() {
    QFETCH(QString, keys);
    QFETCH(QString, reading);
    for (QChar c : keys) {
        if (c == '\x01')
            QTest::keyClick(window_->windowHandle(), Qt::Key_Up);
        else if (c == '\x02')
            QTest::keyClick(window_->windowHandle(), Qt::Key_Left);
        else
            typeKeys(*window_, QString(c));
    }
    QAccessibleInterface* focus = sink();
    QCOMPARE(focus->role(), QAccessible::EditableText);
    QVERIFY(focus->state().focusable);
    QCOMPARE(focus->object(), window_->focusWidget());
    QCOMPARE(focus->text(QAccessible::Name), QString("Current line"));
    QVERIFY(spokenText(focus).endsWith(reading));
    QCOMPARE(focus->text(QAccessible::Value), spokenText(focus));
}

void AccessibleTest::rowsAndTotalReadFromTheTape() {
    typeKeys(*window_, "12+3\r1234.5\r");
    QCOMPARE(nameOf("EqaWin0"), QString("Line 1: 12+3, 15"));
    QCOMPARE(nameOf("EqaWin1"), QString("Line 2: 1234.5, 1234.50"));
    QCOMPARE(nameOf("EqaWin2"), QString("Line 3: empty"));
    QCOMPARE(nameOf("EqaWin3"), QString("Empty row"));
    QCOMPARE(nameOf("TotalWin"), QString("Total 1249.50"));
    QTest::keyClick(window_->windowHandle(), 't');
    QCOMPARE(nameOf("TotalWin"), QString("Subtotal 0"));
}

// Typing is echoed by the screen reader itself; Enter makes the focus say the
// line just stored, the new total and where the focus now stands.
void AccessibleTest::enterIsHeardAsTheLineThenTheTotal() {
    typeKeys(*window_, "12+3");
    QCOMPARE(spokenText(sink()), QString("Line 1: 12+3"));
    QVERIFY(events_.contains("TextUpdated:Line 1: 12+3"));
    events_.clear();
    typeKeys(*window_, "\r");
    const QString heard = "Line 1: 12+3, 15. Total 15. Line 2: empty";
    QCOMPARE(spokenText(sink()), heard);
    QVERIFY2(events_.contains("TextUpdated:" + heard), qPrintable(events_.join('|')));
    // The caret stands where the edit line's cursor does: after "Line 2: ".
    QCOMPARE(sink()->textInterface()->cursorPosition(), heard.size() - 5);
    QVERIFY(events_.contains(QString("Caret:%1").arg(heard.size() - 5)));
    QVERIFY(events_.contains("Name:Total 15"));
}

void AccessibleTest::refusalIsSaidInWords() {
    typeKeys(*window_, "12+\r");
    QCOMPARE(spokenText(sink()), QString("Not accepted. Line 1: 12+"));
    events_.clear();
    // Refused again with nothing else changed: still said.
    typeKeys(*window_, "\r");
    QVERIFY(events_.contains("TextUpdated:Not accepted. Line 1: 12+"));
}

void AccessibleTest::backspaceRemovesJustTheCharacter() {
    typeKeys(*window_, "12*");
    events_.clear();
    typeKeys(*window_, "\b");
    QCOMPARE(spokenText(sink()), QString("Line 1: 12"));
    QVERIFY2(events_.contains("TextRemoved:*"), qPrintable(events_.join('|')));
    QVERIFY(events_.filter("TextUpdated:").isEmpty());
}

void AccessibleTest::unchangedInputRaisesNothing() {
    typeKeys(*window_, "12");
    events_.clear();
    typeKeys(*window_, "a"); // a letter in neither table
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageUp);
    QVERIFY2(events_.isEmpty(), qPrintable(events_.join('|')));
}

void AccessibleTest::layoutKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("calls");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int keypad = Qt::KeypadModifier;
    const int altGr = Qt::GroupSwitchModifier;
    // German: the shifted digit row and the plus key carry the operators.
    QTest::newRow("de Shift+7 slash")
        << static_cast<int>(Qt::Key_Slash) << shift << "/" << QStringList{"KeyOperator(47)"};
    QTest::newRow("de Shift+8 opening parenthesis")
        << static_cast<int>(Qt::Key_ParenLeft) << shift << "(" << QStringList{"KeyChar(40)"};
    QTest::newRow("de Shift+9 closing parenthesis")
        << static_cast<int>(Qt::Key_ParenRight) << shift << ")" << QStringList{"KeyChar(41)"};
    QTest::newRow("de Shift+plus star")
        << static_cast<int>(Qt::Key_Asterisk) << shift << "*" << QStringList{"KeyOperator(42)"};
    QTest::newRow("de Shift+0 equals")
        << static_cast<int>(Qt::Key_Equal) << shift << "=" << QStringList{"LineDown"};
    QTest::newRow("de keypad comma")
        << static_cast<int>(Qt::Key_Comma) << keypad << "," << QStringList{"KeyChar(46)"};
    QTest::newRow("de sharp s") << static_cast<int>(Qt::Key_ssharp) << none << "ß" << QStringList{};
    QTest::newRow("de umlaut") << static_cast<int>(Qt::Key_Adiaeresis) << none << "ä"
                               << QStringList{};
    QTest::newRow("de AltGr+8 bracket")
        << static_cast<int>(Qt::Key_BracketLeft) << altGr << "[" << QStringList{};
    QTest::newRow("de AltGr+E euro") << 0x20AC << altGr << "€" << QStringList{};
    QTest::newRow("dead circumflex")
        << static_cast<int>(Qt::Key_Dead_Circumflex) << none << "" << QStringList{};
    // French: digits need Shift, the unshifted keys type their symbols.
    QTest::newRow("fr Shift+ampersand 1")
        << static_cast<int>(Qt::Key_1) << shift << "1" << QStringList{"KeyChar(49)"};
    QTest::newRow("fr ampersand") << static_cast<int>(Qt::Key_Ampersand) << none << "&"
                                  << QStringList{};
    QTest::newRow("fr e acute") << static_cast<int>(Qt::Key_Eacute) << none << "é" << QStringList{};
    QTest::newRow("fr unshifted opening parenthesis")
        << static_cast<int>(Qt::Key_ParenLeft) << none << "(" << QStringList{"KeyChar(40)"};
    QTest::newRow("fr unshifted closing parenthesis")
        << static_cast<int>(Qt::Key_ParenRight) << none << ")" << QStringList{"KeyChar(41)"};
    QTest::newRow("fr unshifted star")
        << static_cast<int>(Qt::Key_Asterisk) << none << "*" << QStringList{"KeyOperator(42)"};
    QTest::newRow("fr Shift+colon slash")
        << static_cast<int>(Qt::Key_Slash) << shift << "/" << QStringList{"KeyOperator(47)"};
    QTest::newRow("fr Shift+semicolon point")
        << static_cast<int>(Qt::Key_Period) << shift << "." << QStringList{"KeyChar(46)"};
    QTest::newRow("fr unshifted comma")
        << static_cast<int>(Qt::Key_Comma) << none << "," << QStringList{"KeyChar(46)"};
    QTest::newRow("fr ugrave") << static_cast<int>(Qt::Key_Ugrave) << none << "ù" << QStringList{};
    // The number pad, as any layout sends it with Num Lock on.
    for (int d = 0; d <= 9; ++d)
        QTest::newRow(qPrintable(QString("keypad %1").arg(d)))
            << static_cast<int>(Qt::Key_0) + d << keypad << QString::number(d)
            << QStringList{QString("KeyChar(%1)").arg(48 + d)};
    QTest::newRow("keypad point") << static_cast<int>(Qt::Key_Period) << keypad << "."
                                  << QStringList{"KeyChar(46)"};
    QTest::newRow("keypad minus") << static_cast<int>(Qt::Key_Minus) << keypad << "-"
                                  << QStringList{"KeyOperator(45)"};
    QTest::newRow("keypad star") << static_cast<int>(Qt::Key_Asterisk) << keypad << "*"
                                 << QStringList{"KeyOperator(42)"};
    QTest::newRow("keypad slash") << static_cast<int>(Qt::Key_Slash) << keypad << "/"
                                  << QStringList{"KeyOperator(47)"};
    QTest::newRow("keypad Enter") << static_cast<int>(Qt::Key_Enter) << keypad << "\r"
                                  << QStringList{"LineDown"};
}

// The character a layout produces decides, never where the key sits.
void AccessibleTest::layoutKeys() {
    QFETCH(int, key);
    QFETCH(int, mods);
    QFETCH(QString, text);
    QFETCH(QStringList, calls);
    QStringList seen;
    Window w(dir_->path(), RecordingOperations([&seen](const std::string& c) {
                 seen << QString::fromStdString(c);
             }));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* focus = w.focusWidget();
    QVERIFY(focus != nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), text);
    QApplication::sendEvent(focus, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(mods), text);
    QApplication::sendEvent(focus, &release);
    QCOMPARE(seen, calls);
}

QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
