// What assistive technology finds in the window: every key by what it does,
// the rows, the total and the focus in words taken from the tape, the guide
// lines left out, the change events after each input and the notices for
// what a screen reader would not hear by itself; and the keys of other
// keyboard layouts reaching the same entries as the main keys.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "app/Window.h"
#include "tests/BuildPaths.h"
#include "tests/RecordingOperations.h"
#include "tests/window/WindowFixture.h"

namespace {

// The accessibility events the window raises, as "Type:text" lines.
QStringList* seenEvents = nullptr;

// Qt takes a plain function as update handler, with no place for context, so the list is reached
// through a global. Without a list, as between tests, events are dropped. A kept event becomes one
// line whose prefix names its type, and the tests pick lines by that prefix.
void recordEvent(QAccessibleEvent* event) {
    if (seenEvents == nullptr)
        return;
    // Text and caret events of the focus only: a question box's label has
    // its own.
    const bool ofFocus = event->object() != nullptr && event->object()->objectName() == "VScroll";
    // Name changes and shown objects count from any object, because rows, keys and the notice
    // raise them; other types count from the focus alone. An event without an object is never
    // taken as the focus's.
    if (!ofFocus && event->type() != QAccessible::NameChanged &&
        event->type() != QAccessible::ObjectShow)
        return;
    QString line;
    // The type decides which event class stands behind the pointer, so each static_cast is right
    // only under its own case.
    switch (event->type()) {
    case QAccessible::TextUpdated: {
        auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        // Only the text put in is recorded; what an update replaced does not show in the line.
        line = "TextUpdated:" + e->textInserted();
        break;
    }
    case QAccessible::TextRemoved:
        line = "TextRemoved:" + static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextInserted:
        line = "TextInserted:" + static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
    case QAccessible::ObjectShow:
        // Other widgets raise this event as well when they appear, and the tests count notices.
        if (event->object()->objectName() != "Notice")
            return;
        // The words are read while the event is being handled, so a later change to the notice
        // cannot alter the line.
        line = "Notice:" + event->accessibleInterface()->text(QAccessible::Name);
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

// Qt keeps the interface in its own cache, so callers must not delete it. A null object gives a
// null interface, which most callers here use without a check.
QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// Reads the whole text, from 0 to the character count. An object without a text interface gives an
// empty string, but iface itself must not be null.
QString spokenText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}

// Keys as typed, with the keys that type nothing as control characters:
// \r Enter, \b Backspace, \x7f Delete, \x1b Esc, \x01 Up, \x04 Down,
// \x02 Left, \x03 Right, \x05 Home, \x06 End, \x0e Page Up.
void typeKeys(Window& w, const QString& keys) {
    // In the strings of the tests a hex escape takes in every hex digit that follows it, so a
    // digit after one of these needs a literal of its own: "\x01" "3" is two characters and
    // "\x013" is one.
    const std::pair<char, Qt::Key> named[] = {
        {'\r', Qt::Key_Return},   {'\b', Qt::Key_Backspace}, {'\x7f', Qt::Key_Delete},
        {'\x1b', Qt::Key_Escape}, {'\x01', Qt::Key_Up},      {'\x04', Qt::Key_Down},
        {'\x02', Qt::Key_Left},   {'\x03', Qt::Key_Right},   {'\x05', Qt::Key_Home},
        {'\x06', Qt::Key_End},    {'\x0e', Qt::Key_PageUp},
    };
    for (QChar c : keys) {
        // A character found in the table is sent as its key and any other as the Latin-1 character
        // itself, so keys can hold nothing outside Latin-1.
        const auto* key = std::find_if(std::begin(named), std::end(named),
                                       [c](const auto& k) { return k.first == c.toLatin1(); });
        if (key != std::end(named))
            QTest::keyClick(w.windowHandle(), key->second);
        else
            QTest::keyClick(w.windowHandle(), c.toLatin1());
    }
}

// Answers the next question or notice box with `button`.
Answerer<QMessageBox> answerBoxWith(QMessageBox::StandardButton button) {
    // The box has to offer this button, because QMessageBox::button gives null for one it does not
    // have.
    return Answerer<QMessageBox>([button](QMessageBox* box) { box->button(button)->click(); });
}

// The events of the focus and the notice, without the rows' new names.
QStringList spokenEvents(const QStringList& events) {
    // The order is kept, so a test can compare a whole sequence of events and not just look for
    // one among them.
    QStringList spoken;
    for (const QString& e : events)
        if (!e.startsWith("Name:"))
            spoken << e;
    return spoken;
}

} // namespace

class AccessibleTest : public QObject, private WindowFixture {
    Q_OBJECT

  private:
    // Filled by recordEvent through seenEvents, from the end of init() to the start of cleanup().
    QStringList events_;

    // The scroll bar holds the keyboard focus of the window, which focusReadsTheCurrentLine
    // checks, so its interface is the one a screen reader follows.
    QAccessibleInterface* sink() const {
        return accessible(window_->findChild<QScrollBar*>("VScroll"));
    }
    // The control is looked up by object name and must exist; an unknown name ends in a null
    // interface.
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
    void focusCoversTheCurrentRow();
    void rowsAndTotalReadFromTheTape();
    void enterIsHeardAsTheLineThenTheTotal();
    void refusalIsSaidInWords();
    void textFieldKeysAreHeardFromTheChange_data();
    void textFieldKeysAreHeardFromTheChange();
    void commandsAreToldInANotice_data();
    void commandsAreToldInANotice();
    void clicksAreToldInANotice();
    void recordSaysItRecorded();
    void clearIsToldOnceTheQuestionIsAnswered();
    void failedRecordToldWithItsReason();
    void readbackIsNotTalkedOver();
    void unheardReadbackIsTold();
    void chordsAreToldInANotice();
    void printingCancelledIsTold();
    void pasteIsToldInANotice_data();
    void pasteIsToldInANotice();
    void taxRateIsToldOnceTheBoxIsClosed();
    void noteIsReadWithItsLine();
    void unchangedInputRaisesNothing();

    void layoutKeys_data();
    void layoutKeys();
};

// Qt passes updates on only while accessibility is active, so the wait comes first. The handler is
// then installed once for the whole run.
void AccessibleTest::initTestCase() {
    // The bridge comes up once the AT-SPI bus has answered.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(recordEvent);
}

void AccessibleTest::init() {
    QVERIFY(openWindow());
    window_->loadTape();
    events_.clear();
    seenEvents = &events_;
}

void AccessibleTest::cleanup() {
    // Detached before the window closes, so that closing adds nothing to the list.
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
        {"BtnIns", "Ins", "Insert line", "Ctrl+Enter"},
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
    // A control that was renamed stops the row here, before the pointer is used.
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QAccessibleInterface* iface = accessible(button);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
    const QString description = iface->text(QAccessible::Description);
    // It is enough that the words for the key stand somewhere in the description, as "X or Z" for
    // BtnTax.
    QVERIFY2(description.contains("Key: " + key) || description.contains("Keys: " + key) ||
                 description.contains(key),
             qPrintable(description));
}

// T turns subtotal mode on and off, and the name of the same key has to follow both ways. The
// change event matters as much as the name: a screen reader may hold on to the old name until it
// is told of a new one.
void AccessibleTest::speakKeyFollowsSubtotalMode() {
    typeKeys(*window_, "12\rt");
    QCOMPARE(window_->state().SubMode, FlagSet);
    QCOMPARE(nameOf("BtnCk"), QString("Speak subtotal"));
    QVERIFY(events_.contains("Name:Speak subtotal"));
    QTest::keyClick(window_->windowHandle(), 't');
    QCOMPARE(nameOf("BtnCk"), QString("Speak tape"));
}

// Walks the window's children as a screen reader would and checks that the links agree in both
// directions, from parent to child by index and from child to parent.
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
    // These exist as widgets, so the tree has to leave them out on purpose. The answer cells are
    // spoken as part of their row's name and would otherwise be heard twice.
    for (const char* hidden : {"Line1", "Line2", "TotalWin0", "AnsWin0", "AnsWin6"})
        QVERIFY2(!names.contains(hidden), hidden);
    QStringList expected;
    for (int r = 0; r < 7; ++r)
        expected << QString("EqaWin%1").arg(r);
    expected << "TotalWin";
    // The order of the children is part of the check: the seven rows from the top, then the total.
    QCOMPARE(names.mid(0, 8), expected);
    // 36 in all: seven rows and the total, the 26 keys listed in keysSayWhatTheyDo_data, and the
    // focus and the notice. A key added to the window changes this number.
    QCOMPARE(names.size(), 8 + 26 + 2);
    QCOMPARE(names.mid(names.size() - 2), (QStringList{"VScroll", "Notice"}));
    // Every key and row has a name; nothing shown in the tree is unnamed. The
    // notice shows only with something to say.
    for (int i = 0; i < win->childCount(); ++i)
        QVERIFY2(win->child(i)->state().invisible ||
                     !win->child(i)->text(QAccessible::Name).isEmpty(),
                 qPrintable(names[i]));
    // The notice is the last child, as the list of names has just shown, and it starts out hidden
    // because nothing has happened yet.
    QAccessibleInterface* notice = win->child(win->childCount() - 1);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QVERIFY(notice->state().invisible);
    // A point on a guide line finds the row under it.
    QAccessibleInterface* under = win->childAt(window_->mapToGlobal(QPoint(247, 20)).x(),
                                               window_->mapToGlobal(QPoint(247, 20)).y());
    // Finding nothing passes as well; the check refuses the guide line itself.
    QVERIFY(under == nullptr || under->object()->objectName() != "Line1");
}

void AccessibleTest::focusReadsTheCurrentLine_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<int>("caret"); // where the edit line's cursor stands
    QTest::newRow("empty tape") << ""
                                << "Line 1: empty" << 8;
    QTest::newRow("typing on the new line") << "12+3"
                                            << "Line 1: 12+3" << 12;
    // Up returns to the stored line, and its answer joins the reading; the cursor stays behind the
    // expression, before the comma.
    QTest::newRow("stored line made current") << "12+3\r\x01"
                                              << "Line 1: 12+3, 15" << 12;
    QTest::newRow("cursor on a character") << "12+3\x02\x02"
                                           << "Line 1: 12+3" << 10;
    // Backspace takes the 3 and a 5 is typed, so the reading holds both versions. The answer 15
    // still belongs to the stored one.
    QTest::newRow("stored line being edited") << "12+3\r\x01\b5"
                                              << "Line 1: 12+5, editing; stored 12+3, 15" << 12;
    QTest::newRow("stored line emptied") << "12\r\x01\b\b"
                                         << "Line 1: empty, editing; stored 12, 12" << 8;
    // Retyping the 2 makes the text equal to the stored line, and the words about editing are gone
    // again.
    QTest::newRow("edited back to what is stored") << "12\r\x01\b2"
                                                   << "Line 1: 12, 12" << 10;
    // A line stored as a plain 0 reads as blank and keeps its answer, 0.
    QTest::newRow("blank line") << "0\r\x01"
                                << "Line 1: blank, 0" << 8;
    // Up, T and Up again take both lines into the range, and 15 + 4.5 gives 19.50. The words about
    // the subtotal are 33 characters with their last space, so the cursor after 12+3 is at 33 + 12
    // = 45.
    QTest::newRow("subtotal range") << "12+3\r4.5\r\x01t\x01"
                                    << "Subtotal of lines 1 to 2: 19.50. Line 1: 12+3, 15" << 45;
    QTest::newRow("after Clear") << "12\r\x1b"
                                 << "Line 1: empty" << 8;
}

void AccessibleTest::focusReadsTheCurrentLine() {
    QFETCH(QString, keys);
    QFETCH(QString, reading);
    QFETCH(int, caret);
    window_->state().ConfirmMode = AskBefore::Nothing;
    typeKeys(*window_, keys);
    QAccessibleInterface* focus = sink();
    QCOMPARE(focus->role(), QAccessible::EditableText);
    QVERIFY(focus->state().focusable);
    QCOMPARE(focus->object(), window_->focusWidget());
    QCOMPARE(focus->text(QAccessible::Name), QString("Current line"));
    QCOMPARE(spokenText(focus), reading);
    QCOMPARE(focus->text(QAccessible::Value), reading);
    QCOMPARE(focus->textInterface()->cursorPosition(), caret);
    // The current row reads as the focus does.
    const int row = window_->state().CurLine - window_->state().TopLine;
    QCOMPARE(nameOf(QString("EqaWin%1").arg(row)), reading.mid(reading.indexOf("Line ")));
}

// A magnifier that follows the focus shows the row of the current line:
// the expression and the answer cells, wherever the line moves.
void AccessibleTest::focusCoversTheCurrentRow() {
    // Accessible rectangles are in screen coordinates, so the joined cells are mapped from the
    // window before they are compared.
    auto rowRect = [this](int row) {
        const QRect cells =
            window_->findChild<QLabel*>(QString("EqaWin%1").arg(row))
                ->geometry()
                .united(window_->findChild<QLabel*>(QString("AnsWin%1").arg(row))->geometry());
        return QRect(window_->mapToGlobal(cells.topLeft()), cells.size());
    };
    QCOMPARE(sink()->rect(), rowRect(0));
    QCOMPARE(sink()->rect().size(), QSize(313, 17));
    typeKeys(*window_, "1\r2\r3\r");
    // Three lines are stored, so the new line stands in the fourth row, which is row 3.
    QCOMPARE(sink()->rect(), rowRect(3));
    typeKeys(*window_, "\x01t");
    QCOMPARE(sink()->rect(), rowRect(2));
    // Every place in the text has the rectangle of the row: the text is spoken and not drawn, so
    // its characters have no place of their own. The first one stands for them here.
    QCOMPARE(sink()->textInterface()->characterRect(0), rowRect(2));
    // Below the view's last row the tape scrolls, and the focus stays in it.
    typeKeys(*window_, "t\x06"
                       "4\r5\r6\r7\r");
    // Seven stored lines have the indexes 0 to 6 and the new line is 7. The view shows seven rows,
    // so the new line must have scrolled into the last one, row 6.
    QCOMPARE(window_->state().CurLine, 7);
    QCOMPARE(sink()->rect(), rowRect(6));
}

void AccessibleTest::rowsAndTotalReadFromTheTape() {
    QCOMPARE(nameOf("TotalWin"), QString("Total 0"));
    typeKeys(*window_, "12+3\r1234.5\r");
    QCOMPARE(nameOf("EqaWin0"), QString("Line 1: 12+3, 15"));
    QCOMPARE(nameOf("EqaWin1"), QString("Line 2: 1234.5, 1234.50"));
    QCOMPARE(nameOf("EqaWin2"), QString("Line 3: empty"));
    QCOMPARE(nameOf("EqaWin3"), QString("Empty row"));
    QCOMPARE(nameOf("TotalWin"), QString("Total 1249.50"));
    QTest::keyClick(window_->windowHandle(), 't');
    QCOMPARE(nameOf("TotalWin"), QString("Subtotal 0"));
    // The field is blank after Clear, and the total it stands for is 0.
    QTest::keyClick(window_->windowHandle(), 't');
    window_->state().ConfirmMode = AskBefore::Nothing;
    typeKeys(*window_, "\x1b");
    QCOMPARE(nameOf("TotalWin"), QString("Total 0"));
}

// Typing is echoed by the screen reader itself; Enter puts in the text that
// says the line just stored, the new total and where the focus now stands,
// and the focus then reads the current line alone.
void AccessibleTest::enterIsHeardAsTheLineThenTheTotal() {
    // Uses the events in their order, since the order decides what is spoken. Up to Enter the
    // focus holds nothing but the line being typed.
    typeKeys(*window_, "12+3");
    QCOMPARE(spokenText(sink()), QString("Line 1: 12+3"));
    QVERIFY(events_.contains("TextUpdated:Line 1: 12+3"));
    events_.clear();
    typeKeys(*window_, "\r");
    const QString heard = "Line 1: 12+3, 15. Total 15. Line 2: empty";
    QCOMPARE(spokenEvents(events_),
             (QStringList{"TextUpdated:" + heard, "TextRemoved:Line 1: 12+3, 15. Total 15. ",
                          "Caret:8"}));
    QCOMPARE(spokenText(sink()), QString("Line 2: empty"));
    QCOMPARE(sink()->textInterface()->cursorPosition(), 8);
    QVERIFY(events_.contains("Name:Total 15"));
}

void AccessibleTest::refusalIsSaidInWords() {
    typeKeys(*window_, "12+\r");
    QVERIFY(
        events_.contains("TextUpdated:Not accepted: the line ends with an operator. Line 1: 12+"));
    QCOMPARE(spokenText(sink()), QString("Line 1: 12+"));
    events_.clear();
    // Refused again with nothing else changed: still said.
    typeKeys(*window_, "\r");
    QVERIFY(
        events_.contains("TextUpdated:Not accepted: the line ends with an operator. Line 1: 12+"));
}

// The keys of a text field change the focus's text as a text field would,
// and no notice repeats what the screen reader says of them.
void AccessibleTest::textFieldKeysAreHeardFromTheChange_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    // The complete list expected, in order, without the name changes. One event too many fails a
    // row just as a missing one does.
    QTest::addColumn<QStringList>("events");
    QTest::newRow("a typed character")
        << "12+"
        << "3" << QStringList{"TextUpdated:Line 1: 12+3", "Caret:12"};
    // The cursor goes from 8 on the empty new line to 12 behind 12+3.
    QTest::newRow("Up to a stored line")
        << "12+3\r"
        << "\x01" << QStringList{"TextUpdated:Line 1: 12+3, 15", "Caret:12"};
    QTest::newRow("Page Up") << "5\r6\r"
                             << "\x0e" << QStringList{"TextUpdated:Line 1: 5, 5", "Caret:9"};
    // The text stays as it was, so the move of the cursor is all that is raised.
    QTest::newRow("Left") << "12+3"
                          << "\x02" << QStringList{"Caret:11"};
    QTest::newRow("Backspace at the end") << "12*"
                                          << "\b" << QStringList{"TextRemoved:*", "Caret:10"};
    // Two moves left put the cursor behind the 1, at 9. Backspace takes the 1 and the cursor drops
    // to 8.
    QTest::newRow("Backspace in the middle") << "123\x02\x02"
                                             << "\b" << QStringList{"TextRemoved:1", "Caret:8"};
    // From the same place Delete takes the 2 that follows, and the cursor stays at 9.
    QTest::newRow("Delete in the middle") << "123\x02\x02"
                                          << "\x7f" << QStringList{"TextRemoved:2", "Caret:9"};
    QTest::newRow("first edit of a stored line")
        << "12+3\r\x01"
        << "\b" << QStringList{"TextRemoved:3", "TextInserted:editing; stored 12+3, ", "Caret:11"};
    // The typed 3 made the line differ from the stored one, and Backspace makes them equal again.
    // The removed character is all that is raised; no event speaks of the words about editing.
    QTest::newRow("Backspace back to what is stored")
        << "12\r\x01"
           "3"
        << "\b" << QStringList{"TextRemoved:3", "Caret:10"};
    // The refusal has been said once and must not come back with the next edit.
    QTest::newRow("Backspace after a refusal") << "12+\r"
                                               << "\b" << QStringList{"TextRemoved:+", "Caret:10"};
}

void AccessibleTest::textFieldKeysAreHeardFromTheChange() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QStringList, events);
    typeKeys(*window_, before);
    // Whatever the setup raised is dropped here, so the events compared come from the last keys
    // alone.
    events_.clear();
    typeKeys(*window_, keys);
    QCOMPARE(spokenEvents(events_), events);
}

// What a screen reader would not hear by itself it is told once, in a
// notice, with no caret move for it to read over the notice.
void AccessibleTest::commandsAreToldInANotice_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("focus");
    QTest::newRow("T into subtotal mode") << "12+3\r4\r\x01"
                                          << "t"
                                          << "Subtotal of line 2: 4. Line 2: 4, 4, balance 19"
                                          << "Subtotal of line 2: 4. Line 2: 4, 4, balance 19";
    QTest::newRow("T out of subtotal mode") << "12+3\r4\r\x01t\x01"
                                            << "t"
                                            << "Total 19. Line 1: 12+3, 15"
                                            << "Line 1: 12+3, 15";
    QTest::newRow("X") << "12+3\r4\r"
                       << "x"
                       << "Tax 5 %: 0.95. Total 19.95. Line 4: empty"
                       << "Line 4: empty";
    QTest::newRow("Z from a stored line") << "12+3\r4\r\x01\x01"
                                          << "z"
                                          << "Tax 5 %: 0.95. Total 19.95. Line 4: empty"
                                          << "Line 4: empty";
    QTest::newRow("X from a line just typed")
        << "12+3\r4"
        << "x"
        << "Line 2: 4, 4. Tax 5 %: 0.95. Total 19.95. Line 4: empty"
        << "Line 4: empty";
    QTest::newRow("I") << "105\r"
                       << "i"
                       << "Line 2: -105*.05/1.05, -5. Total 100. Line 3: empty"
                       << "Line 3: empty";
    QTest::newRow("C") << "12+3\r"
                       << "c"
                       << "Copied 15. Line 2: empty"
                       << "Line 2: empty";
    QTest::newRow("C in subtotal mode")
        << "12+3\r4\r\x01t\x01"
        << "c"
        << "Copied 19. Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15"
        << "Subtotal of lines 1 to 2: 19. Line 1: 12+3, 15";
    QTest::newRow("Home") << "12+3\r4\r"
                          << "\x05"
                          << "Line 1: 12+3, 15"
                          << "Line 1: 12+3, 15";
    QTest::newRow("Home on the first line") << "12+3\r\x01"
                                            << "\x05"
                                            << "Line 1: 12+3, 15"
                                            << "Line 1: 12+3, 15";
    QTest::newRow("End") << "12+3\r4\r\x01\x01"
                         << "\x06"
                         << "Line 3: empty"
                         << "Line 3: empty";
    QTest::newRow("Home on a refused line")
        << "12+3\r1+"
        << "\x05"
        << "Not accepted: the line ends with an operator. Line 2: 1+"
        << "Line 2: 1+";
    QTest::newRow("= stores like Enter") << "12+3"
                                         << "="
                                         << "Line 1: 12+3, 15. Total 15. Line 2: empty"
                                         << "Line 2: empty";
    QTest::newRow("S on a refused line")
        << "12+3\r1+"
        << "s"
        << "Not accepted: the line ends with an operator. Line 2: 1+"
        << "Line 2: 1+";
    QTest::newRow("a refused operator")
        << ""
        << "*"
        << "Not accepted: times or divided by needs a number before it. Line 1: empty"
        << "Line 1: empty";
    QTest::newRow("Up where the caret stood") << "5\r6\r\x01"
                                              << "\x01"
                                              << "Line 1: 5, 5"
                                              << "Line 1: 5, 5";
    QTest::newRow("a refused Up") << "12+3\r1+"
                                  << "\x01"
                                  << "Not accepted: the line ends with an operator. Line 2: 1+"
                                  << "Line 2: 1+";
    QTest::newRow("Up from an edited line") << "12+3\r4\r\x01\b5"
                                            << "\x01"
                                            << "Line 2: 5, 5. Total 20. Line 1: 12+3, 15"
                                            << "Line 1: 12+3, 15";
    QTest::newRow("Esc with no question") << "12+3\r"
                                          << "\x1b"
                                          << "Tape cleared. Total 0. Line 1: empty"
                                          << "Line 1: empty";
    QTest::newRow("Esc in subtotal mode") << "12+3\r\x01t"
                                          << "\x1b"
                                          << "Total 15. Line 1: 12+3, 15"
                                          << "Line 1: 12+3, 15";
    QTest::newRow("Delete of an emptied line") << "12\r3\r\x01\b"
                                               << "\x7f"
                                               << "Line 2 removed. Total 12. Line 2: empty"
                                               << "Line 2: empty";
}

void AccessibleTest::commandsAreToldInANotice() {
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, notice);
    QFETCH(QString, focus);
    window_->state().ConfirmMode = AskBefore::Nothing;
    typeKeys(*window_, before);
    events_.clear();
    typeKeys(*window_, keys);
    QCOMPARE(events_.filter("Notice:"), QStringList{"Notice:" + notice});
    QCOMPARE(events_.filter("Caret:"), QStringList{});
    QCOMPARE(spokenText(sink()), focus);
}

// A click is no key a screen reader knows of: whatever it changes is told.
void AccessibleTest::clicksAreToldInANotice() {
    auto click = [this](const char* control) {
        events_.clear();
        window_->findChild<QPushButton*>(control)->click();
        return events_.filter("Notice:");
    };
    QCOMPARE(click("BtnNum49"), QStringList{"Notice:Line 1: 1"});
    QCOMPARE(click("BtnDown"), QStringList{"Notice:Line 1: 1, 1. Total 1. Line 2: empty"});
    QCOMPARE(click("BtnTax"), QStringList{"Notice:Tax 5 %: 0.05. Total 1.05. Line 3: empty"});
    events_.clear();
    QTest::mouseClick(window_->findChild<QLabel*>("EqaWin0"), Qt::LeftButton);
    QCOMPARE(events_.filter("Notice:"), QStringList{"Notice:Line 3: 1"});
}

void AccessibleTest::recordSaysItRecorded() {
    typeKeys(*window_, "12+3");
    events_.clear();
    typeKeys(*window_, "r");
    QCOMPARE(events_.filter("Notice:"),
             QStringList{"Notice:Tape recorded. Line 1: 12+3, 15. Total 15. Line 2: empty"});
    QVERIFY(QFile::exists(dir_->filePath("data/pennyrow/Pennyr20.txt")));
    events_.clear();
    typeKeys(*window_, "r");
    QCOMPARE(events_.filter("Notice:"), QStringList{"Notice:Tape recorded. Line 2: empty"});
    // In subtotal mode Record is refused.
    typeKeys(*window_, "\x01t");
    events_.clear();
    typeKeys(*window_, "r");
    QCOMPARE(
        events_.filter("Notice:"),
        QStringList{
            "Notice:Not accepted: the tape is not recorded in subtotal mode. Subtotal of line 1: "
            "15. Line 1: 12+3, 15"});
}

// The question box has the keyboard: the screen reader reads it, and reads
// the focus again when the window has the keyboard back; only then is it
// told what the answer did, so that it does not read the one over the other.
void AccessibleTest::clearIsToldOnceTheQuestionIsAnswered() {
    typeKeys(*window_, "12+3\r");
    events_.clear();
    // The box is modal and runs inside typeKeys below, so its answer has to be arranged before the
    // key is typed.
    const auto cancel = answerBoxWith(QMessageBox::Cancel);
    typeKeys(*window_, "\x1b");
    // LastLine is the index of the last stored line: 0 means that one line is left, -1 that the
    // tape is empty.
    QCOMPARE(window_->state().LastLine, 0);
    // Sent by hand in place of the activation a window system sends when the box closes, so the
    // moment the notice waits for is fixed by the test.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    // A notice could come late from the event loop. The wait gives it time, since its absence
    // proves nothing straight after the event.
    QTest::qWait(50);
    QCOMPARE(events_.filter("Notice:"), QStringList{});

    const auto ok = answerBoxWith(QMessageBox::Ok);
    typeKeys(*window_, "\x1b");
    QCOMPARE(window_->state().LastLine, -1);
    QCOMPARE(spokenText(sink()), QString("Line 1: empty"));
    QApplication::sendEvent(window_.get(), &activate);
    // The list was last cleared before the first question, so this also shows that neither the
    // cancelled question nor the cleared text raised anything to be spoken besides this one
    // notice.
    QTRY_VERIFY2(spokenEvents(events_) ==
                     QStringList{"Notice:Tape cleared. Total 0. Line 1: empty"},
                 qPrintable(spokenEvents(events_).join('|')));
}

void AccessibleTest::failedRecordToldWithItsReason() {
    // A tape file its owner made read-only is never replaced.
    QVERIFY(QDir().mkpath(dir_->filePath("data/pennyrow")));
    QFile tape(dir_->filePath("data/pennyrow/Pennyr20.txt"));
    QVERIFY(tape.open(QIODevice::WriteOnly));
    tape.write("5\r\n1\r\n-1\r\n");
    tape.close();
    QVERIFY(tape.setPermissions(QFile::ReadOwner));
    typeKeys(*window_, "12+3");
    events_.clear();
    const auto ok = answerBoxWith(QMessageBox::Ok);
    typeKeys(*window_, "r");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    QTRY_COMPARE(events_.filter("Notice:").size(), 1);
    const QString notice = events_.filter("Notice:").front();
    QVERIFY2(notice.startsWith("Notice:The tape could not be recorded: ") &&
                 notice.endsWith(". Line 1: 12+3, 15. Total 15. Line 2: empty") &&
                 !notice.contains("Tape recorded") && !notice.contains('\n'),
             qPrintable(notice));
}

// The readback is heard in its own voice, which nothing talks over: the
// focus follows the line being read quietly, its text changing without a
// caret move or a notice, and that it read to the end is said after the
// voice. (One that cannot be heard stops at once, and the notice says that
// no sound could be played.)
void AccessibleTest::readbackIsNotTalkedOver() {
    // With the recordings, on the private sound server, the tape is heard.
    closeWindow();
    QVERIFY(openWindow(std::nullopt, QString::fromUtf8(WaveDir)));
    window_->loadTape();
    typeKeys(*window_, "12\r3\r");
    events_.clear();
    typeKeys(*window_, "s");
    QCOMPARE(window_->state().Speaking, FlagClear);
    QVERIFY2(events_.contains("TextUpdated:Line 2: 3, 3, balance 15"),
             qPrintable(events_.join('|')));
    // The voice is not talked over; once it is done, that it was read to
    // its end is told.
    QCOMPARE(events_.filter("Notice:"),
             QStringList{"Notice:Read to the end of the tape. Line 3: empty"});
    QCOMPARE(events_.filter("Caret:"), QStringList{});
}

// A readback that cannot be heard (here the program's folder has no
// recordings) reads nothing: the screen reader is told so, as the sign
// shows it, and not that the tape was read to its end.
void AccessibleTest::unheardReadbackIsTold() {
    typeKeys(*window_, "12\r3\r");
    events_.clear();
    typeKeys(*window_, "s");
    QCOMPARE(window_->state().Speaking, FlagClear);
    // It stopped on the first line, which stays current.
    QCOMPARE(events_.filter("Notice:"),
             QStringList{"Notice:No sound could be played. Line 1: 12, 12"});
}

void AccessibleTest::chordsAreToldInANotice() {
    typeKeys(*window_, "12\r3\r");
    events_.clear();
    QTest::keyClick(window_->windowHandle(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(events_.filter("Notice:"), QStringList{"Notice:Copied the tape. Line 3: empty"});
    events_.clear();
    // Undo takes the line just stored off the tape, and says what is left.
    QTest::keyClick(window_->windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(window_->state().LastLine, 0);
    QCOMPARE(events_.filter("Notice:"),
             QStringList{"Notice:Undid the change to line 2. Total 12. " + spokenText(sink())});
    QCOMPARE(events_.filter("Caret:"), QStringList{});
}

// The print dialog takes the keyboard like a question box: how it ended is
// told once the window has the keyboard back.
void AccessibleTest::printingCancelledIsTold() {
    typeKeys(*window_, "12\r");
    events_.clear();
    const Answerer<QDialog> cancel([](QDialog* dialog) { dialog->reject(); });
    QTest::keyClick(window_->windowHandle(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(cancel.seen());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    QTRY_COMPARE(events_.filter("Notice:"),
                 QStringList{"Notice:Printing cancelled. Line 2: empty"});
}

// A paste is a chord: what it put in the line, or the lines it added at
// the end of the tape, is told.
void AccessibleTest::pasteIsToldInANotice_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("focus");
    QTest::newRow("a column") << "1,234.56\n$ 20.00\n-3.5"
                              << "Lines 2 to 4 added. Total 1266.06. Line 5: empty"
                              << "Line 5: empty";
    QTest::newRow("one amount") << "12.50"
                                << "Line 2: 12.50"
                                << "Line 2: 12.50";
    QTest::newRow("no amount") << "hello"
                               << "Not accepted: what was pasted is no amount. Line 2: empty"
                               << "Line 2: empty";
}

void AccessibleTest::pasteIsToldInANotice() {
    QFETCH(QString, clipboard);
    QFETCH(QString, notice);
    QFETCH(QString, focus);
    QGuiApplication::clipboard()->setText(clipboard);
    typeKeys(*window_, "12+3\r");
    events_.clear();
    QTest::keyClick(window_->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(events_.filter("Notice:"), QStringList{"Notice:" + notice});
    QCOMPARE(events_.filter("Caret:"), QStringList{});
    QCOMPARE(spokenText(sink()), focus);
}

// Ctrl+T and the settings box take the keyboard: the rate they set is told
// once the window has it back.
void AccessibleTest::taxRateIsToldOnceTheBoxIsClosed() {
    typeKeys(*window_, "12+3\r");
    events_.clear();
    {
        const Answerer<QInputDialog> rate([](QInputDialog* dialog) {
            dialog->setTextValue("8.25");
            dialog->accept();
        });
        QTest::keyClick(window_->windowHandle(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(rate.seen());
    }
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    QTRY_COMPARE(events_.filter("Notice:"),
                 QStringList{"Notice:Tax rate 8.25 percent. Line 2: empty"});
    events_.clear();
    {
        const Answerer<QDialog> settings([](QDialog* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("TaxRate");
            QVERIFY(field != nullptr);
            field->setText("7");
            dialog->reject();
        });
        QTest::keyClick(window_->windowHandle(), Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(settings.seen());
    }
    QApplication::sendEvent(window_.get(), &activate);
    QTRY_COMPARE(events_.filter("Notice:"),
                 QStringList{"Notice:Tax rate 7 percent. Line 2: empty"});
}

// A note shows on the screen as a mark; a screen reader hears it with its
// line, when the focus is read again after the question.
void AccessibleTest::noteIsReadWithItsLine() {
    typeKeys(*window_, "12+3\r\x01");
    events_.clear();
    // Set up before the N key, because the dialog runs inside that key press and waits there for
    // its text.
    const Answerer<QInputDialog> rent([](QInputDialog* dialog) {
        dialog->setTextValue("rent");
        dialog->accept();
    });
    typeKeys(*window_, "n");
    QCOMPARE(spokenText(sink()), QString("Line 1: 12+3, 15, note: rent"));
    QCOMPARE(nameOf("EqaWin0"), QString("Line 1: 12+3, 15, note: rent"));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window_.get(), &activate);
    QTest::qWait(50);
    // Adding the note raises nothing to be spoken: when the window is active again the focus is
    // read anyway, and a notice would say the note twice.
    QCOMPARE(spokenEvents(events_), QStringList{});
    // Left, the line reads with its note; being edited, the note is still its.
    typeKeys(*window_, "\r\x01\b");
    // Enter leaves the line and Up comes back to it; Backspace then takes the 3. The note follows
    // the stored version and its answer, to which it belongs.
    QCOMPARE(spokenText(sink()), QString("Line 1: 12+, editing; stored 12+3, 15, note: rent"));
}

void AccessibleTest::unchangedInputRaisesNothing() {
    typeKeys(*window_, "12");
    events_.clear();
    typeKeys(*window_, "a"); // a letter in neither table
    QTest::keyClick(window_->windowHandle(), Qt::Key_PageUp);
    // Name changes count here as well, so neither the rows nor the total may be announced again
    // for a key that did nothing. Page Up has no earlier line to go to.
    QVERIFY2(events_.isEmpty(), qPrintable(events_.join('|')));
}

void AccessibleTest::layoutKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("mods");
    QTest::addColumn<QString>("text");
    // The operations the window should call, with the character code in brackets: 47 is the slash
    // and 40 the opening parenthesis. An empty list means that the key must do nothing.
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
    // Equals stores the line, so it is expected to arrive as the same call as Enter.
    QTest::newRow("de Shift+0 equals")
        << static_cast<int>(Qt::Key_Equal) << shift << "=" << QStringList{"LineDown"};
    // A comma comes in as 46, the code of the point, because some number pads have a comma where
    // others have the point.
    QTest::newRow("de keypad comma")
        << static_cast<int>(Qt::Key_Comma) << keypad << "," << QStringList{"KeyChar(46)"};
    QTest::newRow("de sharp s") << static_cast<int>(Qt::Key_ssharp) << none << "ß" << QStringList{};
    QTest::newRow("de umlaut") << static_cast<int>(Qt::Key_Adiaeresis) << none << "ä"
                               << QStringList{};
    // AltGr is given as the group switch modifier. The bracket has no meaning on the tape, so no
    // call may follow, although the same physical key types a parenthesis with Shift.
    QTest::newRow("de AltGr+8 bracket")
        << static_cast<int>(Qt::Key_BracketLeft) << altGr << "[" << QStringList{};
    // The key value is the character's own Unicode number, as Qt reports characters that have no
    // key name.
    QTest::newRow("de AltGr+E euro") << 0x20AC << altGr << "€" << QStringList{};
    // A dead key has no text of its own, so there is no character to go by.
    QTest::newRow("dead circumflex")
        << static_cast<int>(Qt::Key_Dead_Circumflex) << none << "" << QStringList{};
    // French: digits need Shift, the unshifted keys type their symbols.
    QTest::newRow("fr Shift+ampersand 1")
        << static_cast<int>(Qt::Key_1) << shift << "1" << QStringList{"KeyChar(49)"};
    QTest::newRow("fr ampersand") << static_cast<int>(Qt::Key_Ampersand) << none << "&"
                                  << QStringList{};
    QTest::newRow("fr e acute") << static_cast<int>(Qt::Key_Eacute) << none << "é" << QStringList{};
    // The same character came with Shift in the German row above and must lead to the same call,
    // so Shift may not take part in the choice.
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
    // The number pad sends Key_Enter where the main key sends Key_Return; both must store the
    // line.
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
    // A window of its own, with operations that note their names in place of the working ones, so
    // the test sees which operation a key picks and not its effect. The list is declared before
    // the window because the callback holds a reference to it.
    Window w(dir_->path(), RecordingOperations([&seen](const std::string& c) {
                 seen << QString::fromStdString(c);
             }));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QWidget* focus = w.focusWidget();
    QVERIFY(focus != nullptr);
    // The events are built by hand because key, modifiers and text must be set independently, as a
    // foreign layout would send them. QTest::keyClick works out the text from the key.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(mods), text);
    QApplication::sendEvent(focus, &press);
    // The release is sent too, so that an operation called a second time on release would show.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(mods), text);
    QApplication::sendEvent(focus, &release);
    // The whole list is compared, so a key that calls the right operation twice, or another one
    // besides, fails too.
    QCOMPARE(seen, calls);
}

// Supplies main() with the application object. The include below has to stay: the class is
// declared in a source file, so the code moc generates for it must be compiled in here.
QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
