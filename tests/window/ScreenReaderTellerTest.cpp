// How the window chooses what a screen reader hears of an input, without a
// screen reader: which keys it hears by itself as a text field's, and which
// accessibility events and notice go out for what the input did. The events
// themselves, through the real bus, are the accessibility tests' to check.
#include <QtTest>

#include "app/ScreenReaderTeller.h"

// Tests three steps one by one, each with a table of its own. HeardOfKey() classes a key from its
// code, modifiers and character; HeardFor() keeps or changes that class once the command that ran
// is known; ChooseTelling() takes a Hearing, which holds the class and the line's text before and
// after, and gives the events, notice and pending text. Each table writes its inputs out by hand,
// so a failure points to one step. written() turns a Telling into lines to compare. Heard and
// Command are declared as metatypes here, ahead of the tables that use them as columns.
Q_DECLARE_METATYPE(Heard)
Q_DECLARE_METATYPE(Command)

namespace {

// The events as the accessibility tests write them.
QStringList written(const Telling& telling) {
    // Events keep the order in which they were chosen, and the notice and the pending text follow
    // them, so comparing the lists checks the order of events too.
    QStringList lines;
    for (const FocusEvent& e : telling.events) {
        switch (e.kind) {
        case FocusEvent::Kind::Removed:
            // The number is filled in first and the text last, so a percent sign with a digit in
            // the text is not taken for a place to fill.
            lines << QStringLiteral("Removed %1:%2").arg(e.at).arg(e.text);
            break;
        case FocusEvent::Kind::Inserted:
            lines << QStringLiteral("Inserted %1:%2").arg(e.at).arg(e.text);
            break;
        case FocusEvent::Kind::Replaced:
            // Both texts go in by one call: with two calls, a %2 inside the old text would be
            // filled by the new one.
            lines << QStringLiteral("Replaced %1 by %2").arg(e.old, e.text);
            break;
        case FocusEvent::Kind::Caret:
            lines << QStringLiteral("Caret %1").arg(e.at);
            break;
        }
    }
    if (!telling.notice.isEmpty())
        lines << QStringLiteral("Notice:") + telling.notice;
    // Pending is tested for being there, not for being empty: an empty one still gives the line
    // "Pending:", which differs from none.
    if (telling.pending)
        lines << QStringLiteral("Pending:") + *telling.pending;
    return lines;
}

} // namespace

class ScreenReaderTellerTest : public QObject {
    Q_OBJECT

  private slots:
    void keysAsATextFieldHasThem_data();
    void keysAsATextFieldHasThem();
    void heardFromTheCommandRun_data();
    void heardFromTheCommandRun();
    void eventsChosen_data();
    void eventsChosen();
};

void ScreenReaderTellerTest::keysAsATextFieldHasThem_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("character");
    QTest::addColumn<Heard>("heard");
    QTest::newRow("digit") << Vk::Digit0 + 5 << Mod::None << int('5') << Heard::Typing;
    QTest::newRow("letter") << Vk::Letter('T') << Mod::None << int('t') << Heard::Typing;
    // With code 0 the character alone makes it typing, and Shift does not make a chord.
    QTest::newRow("operator without a code") << 0 << Mod::Shift << int('+') << Heard::Typing;
    // Enter and Backspace carry a character as well, yet their code decides and they do not count
    // as typing.
    QTest::newRow("Enter") << Vk::Enter << Mod::None << Chr::Enter << Heard::Stored;
    QTest::newRow("Up") << Vk::Up << Mod::None << 0 << Heard::LineMove;
    QTest::newRow("Page Down") << Vk::PageDown << Mod::None << 0 << Heard::LineMove;
    // Shift leaves a caret key in its class; Ctrl, further down, turns the same Left into a chord.
    QTest::newRow("Shift+Left") << Vk::Left << Mod::Shift << 0 << Heard::CharMove;
    QTest::newRow("Backspace") << Vk::Backspace << Mod::None << Chr::Backspace << Heard::Erase;
    QTest::newRow("Delete") << Vk::Delete << Mod::None << 0 << Heard::Erase;
    QTest::newRow("Home") << Vk::Home << Mod::None << 0 << Heard::Told;
    QTest::newRow("Esc") << Vk::Escape << Mod::None << 0 << Heard::Told;
    QTest::newRow("Insert") << Vk::Insert << Mod::None << 0 << Heard::Told;
    QTest::newRow("Shift+Insert pastes") << Vk::Insert << Mod::Shift << 0 << Heard::Told;
    // Ctrl goes before the key's own class: Enter alone is Stored, with Ctrl it is a Chord.
    QTest::newRow("Ctrl+Left") << Vk::Left << Mod::Ctrl << 0 << Heard::Chord;
    QTest::newRow("Ctrl+Enter") << Vk::Enter << Mod::Ctrl << Chr::Enter << Heard::Chord;
    QTest::newRow("Alt chord") << Vk::Letter('X') << Mod::Alt << 0 << Heard::Chord;
}

void ScreenReaderTellerTest::keysAsATextFieldHasThem() {
    QFETCH(int, code);
    QFETCH(int, modifiers);
    QFETCH(int, character);
    QFETCH(Heard, heard);
    QCOMPARE(HeardOfKey(code, modifiers, character), heard);
}

// The columns are the class the key had, the command it ran, and the class that counts in the end.
void ScreenReaderTellerTest::heardFromTheCommandRun_data() {
    QTest::addColumn<Heard>("key");
    QTest::addColumn<Command>("ran");
    QTest::addColumn<Heard>("heard");
    QTest::newRow("a digit typed") << Heard::Typing << Command::KeyChar << Heard::Typing;
    QTest::newRow("an operator chained")
        << Heard::Typing << Command::ChainOperator << Heard::Typing;
    QTest::newRow("percent") << Heard::Typing << Command::KeyPercent << Heard::Typing;
    // A stopped digit stays typing here; that it was refused shows later, in ChooseTelling(), when
    // the text has not changed.
    QTest::newRow("a digit its guard stopped") << Heard::Typing << Command::None << Heard::Typing;
    QTest::newRow("T into subtotal mode")
        << Heard::Typing << Command::ToggleSubtotal << Heard::Told;
    // The command alone does not decide: LineDown turns typing into Told, but leaves Stored and
    // LineMove as they are in the rows for Enter and Down.
    QTest::newRow("= stores") << Heard::Typing << Command::LineDown << Heard::Told;
    QTest::newRow("S reads back") << Heard::Typing << Command::SpeakTape << Heard::Told;
    QTest::newRow("C copies") << Heard::Typing << Command::CopyTotal << Heard::Told;
    QTest::newRow("I backs the tax out") << Heard::Typing << Command::BackOutTax << Heard::Told;
    QTest::newRow("Enter") << Heard::Stored << Command::LineDown << Heard::Stored;
    QTest::newRow("Down") << Heard::LineMove << Command::LineDown << Heard::LineMove;
    QTest::newRow("Page Up") << Heard::LineMove << Command::PageScroll << Heard::LineMove;
    // The key asked for a move and none was made, so the beep turns it into Told.
    QTest::newRow("Page Down refused on the last line")
        << Heard::LineMove << Command::ErrorBeep << Heard::Told;
    QTest::newRow("Left") << Heard::CharMove << Command::CursorLeft << Heard::CharMove;
    QTest::newRow("Delete") << Heard::Erase << Command::DeleteKey << Heard::Erase;
    QTest::newRow("Home") << Heard::Told << Command::GoHome << Heard::Told;
    // Told is not turned back: KeyChar run by a click does not become typing.
    QTest::newRow("a click") << Heard::Told << Command::KeyChar << Heard::Told;
    QTest::newRow("Ctrl+Enter") << Heard::Chord << Command::OpenLine << Heard::Chord;
}

void ScreenReaderTellerTest::heardFromTheCommandRun() {
    QFETCH(Heard, key);
    QFETCH(Command, ran);
    QFETCH(Heard, heard);
    QCOMPARE(HeardFor(key, ran), heard);
}

void ScreenReaderTellerTest::eventsChosen_data() {
    QTest::addColumn<Hearing>("hearing");
    QTest::addColumn<QStringList>("events");
    // Fills a Hearing with the caret taken as moved. Rows that need caretMoved false or boxShown
    // true change their copy afterwards.
    auto hearing = [](Heard heard, QString old, QString now, QString said, int caret) {
        Hearing h;
        h.heard = heard;
        h.old = std::move(old);
        h.now = std::move(now);
        h.said = std::move(said);
        h.caret = caret;
        h.caretMoved = true;
        return h;
    };

    QTest::newRow("a typed character")
        << hearing(Heard::Typing, "Line 1: 12+", "Line 1: 12+3", "Line 1: 12+3", 12)
        << QStringList{"Replaced Line 1: 12+ by Line 1: 12+3", "Caret 12"};
    // The old and new text are equal while the said text differs, so only a notice goes out, with
    // no caret event although caretMoved is true.
    QTest::newRow("a refused character is told")
        << hearing(Heard::Typing, "Line 1: empty", "Line 1: empty", "Not accepted. Line 1: empty",
                   8)
        << QStringList{"Notice:Not accepted. Line 1: empty"};
    // Enter's text says the line stored and the total, which go again at
    // once: the focus reads the current line alone.
    QTest::newRow("Enter")
        << hearing(Heard::Stored, "Line 1: 12+3", "Line 2: empty",
                   "Line 1: 12+3, 15. Total 15. Line 2: empty", 8)
        << QStringList{"Replaced Line 1: 12+3 by Line 1: 12+3, 15. Total 15. Line 2: empty",
                       "Removed 0:Line 1: 12+3, 15. Total 15. ", "Caret 8"};
    QTest::newRow("a refused Enter")
        << hearing(Heard::Stored, "Line 1: 12+", "Line 1: 12+", "Not accepted. Line 1: 12+", 11)
        << QStringList{"Replaced Line 1: 12+ by Not accepted. Line 1: 12+",
                       "Removed 0:Not accepted. ", "Caret 11"};
    // Neither text nor caret changes, so no event would be heard; the notice says the line
    // instead.
    Hearing stayed = hearing(Heard::LineMove, "Line 1: 5, 5", "Line 1: 5, 5", "Line 1: 5, 5", 9);
    stayed.caretMoved = false;
    QTest::newRow("Up where the caret stood") << stayed << QStringList{"Notice:Line 1: 5, 5"};
    // The caret stands after the expression, 8 + 4 = 12, not after the stored amount that follows
    // it.
    QTest::newRow("Up to a stored line")
        << hearing(Heard::LineMove, "Line 2: empty", "Line 1: 12+3, 15", "Line 1: 12+3, 15", 12)
        << QStringList{"Replaced Line 2: empty by Line 1: 12+3, 15", "Caret 12"};
    // The removed text is given with its place: the star stood at 8 + 2 = 10, where the caret now
    // is.
    QTest::newRow("Backspace at the end")
        << hearing(Heard::Erase, "Line 1: 12*", "Line 1: 12", "Line 1: 12", 10)
        << QStringList{"Removed 10:*", "Caret 10"};
    QTest::newRow("Backspace on a stored line")
        << hearing(Heard::Erase, "Line 1: 12+3, 15", "Line 1: 12+, editing; stored 12+3, 15",
                   "Line 1: 12+, editing; stored 12+3, 15", 11)
        << QStringList{"Removed 11:3", "Inserted 13:editing; stored 12+3, ", "Caret 11"};
    // Another line has taken the place of the removed one, so the difference between the texts is
    // no erased character and is not sent as one.
    QTest::newRow("Delete that took out a line")
        << hearing(Heard::Erase, "Line 2: blank, 0", "Line 2: 3, 3", "Line 2 removed. Line 2: 3, 3",
                   9)
        << QStringList{"Notice:Line 2 removed. Line 2: 3, 3"};
    // A screen reader reads the text a chord puts in: the notice alone says it.
    QTest::newRow("Ctrl+Enter") << hearing(Heard::Chord, "Line 1: 5, 5", "Line 2: blank, 0",
                                           "Line 2: blank, 0", 8)
                                << QStringList{"Notice:Line 2: blank, 0"};
    // The text grew under an erase key, so there is no removal to send and the notice gives the
    // line.
    QTest::newRow("an erase key that erased nothing")
        << hearing(Heard::Erase, "Line 1: 1", "Line 1: 12", "Line 1: 12", 10)
        << QStringList{"Notice:Line 1: 12"};
    // The added words are 23 characters long, so the caret is at 23 + 8 + 1 = 32; as a Told input
    // it gets no caret event.
    QTest::newRow("T into subtotal mode")
        << hearing(Heard::Told, "Line 2: 4, 4", "Subtotal of line 2: 4. Line 2: 4, 4",
                   "Subtotal of line 2: 4. Line 2: 4, 4", 32)
        << QStringList{"Inserted 0:Subtotal of line 2: 4. ",
                       "Notice:Subtotal of line 2: 4. Line 2: 4, 4"};
    // Its voice has been heard to its end: where it ended is told after it,
    // and the focus has followed it quietly.
    QTest::newRow("the end of a readback")
        << hearing(Heard::Told, "Line 3: empty", "Line 3: empty",
                   "Read to the end of the tape. Line 3: empty", 8)
        << QStringList{"Notice:Read to the end of the tape. Line 3: empty"};
    Hearing cleared = hearing(Heard::Told, "Line 2: empty", "Line 1: empty",
                              "Tape cleared. Total 0. Line 1: empty", 8);
    cleared.boxShown = true;
    QTest::newRow("after a question, what it did waits")
        << cleared << QStringList{"Pending:Tape cleared. Total 0"};
    // With nothing said the pending text is there but empty.
    Hearing cancelled = hearing(Heard::Told, "Line 2: empty", "Line 2: empty", "", 8);
    cancelled.boxShown = true;
    QTest::newRow("a question that changed nothing") << cancelled << QStringList{"Pending:"};
    QTest::newRow("nothing to say but the caret")
        << hearing(Heard::CharMove, "Line 1: 12+3", "Line 1: 12+3", "", 11)
        << QStringList{"Caret 11"};
    // Compared with the row before, the caret has not moved either, and the list is empty.
    Hearing unchanged = hearing(Heard::Typing, "Line 1: 12", "Line 1: 12", "", 10);
    unchanged.caretMoved = false;
    QTest::newRow("nothing at all") << unchanged << QStringList{};
}

void ScreenReaderTellerTest::eventsChosen() {
    QFETCH(Hearing, hearing);
    QFETCH(QStringList, events);
    QCOMPARE(written(ChooseTelling(hearing)), events);
}

// Needs no application object, as the three functions are called directly on plain values.
QTEST_APPLESS_MAIN(ScreenReaderTellerTest)
#include "ScreenReaderTellerTest.moc"
