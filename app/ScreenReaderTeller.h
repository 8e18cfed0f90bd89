// What a screen reader hears of each input. The words of the focus (the
// current line), of the rows, the total and the Speak key are brought up to
// date with the state record, and what the input did is said once: as the
// change of a text field where a screen reader hears that by itself, in a
// notice where it would not, and after a question box only once the window
// has the keyboard back.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "dispatch/Dispatch.h"
#include "host/Readings.h"

class QPushButton;
class QWidget;
class SpokenNotice;
class TapeView;

// How a screen reader comes to hear what an input did. The keys of a text
// field it reads by itself from the focus's change: it echoes a typed key,
// reads the text that Enter puts in, the line the caret lands on after Up,
// Down and the Page keys, the character at the caret after Left and Right,
// and what Backspace and Delete take out. Anything else (letters it takes
// for typing, Home, End, Esc, chords, clicks) it must be told. After a chord
// it reads out any text that comes in, taking it for the command's doing,
// and after Backspace and Delete any text that goes: a change it is told of
// in a notice goes without its events then, or it would be heard twice.
enum class Heard { Typing, Stored, LineMove, CharMove, Erase, Told, Chord };

// How a screen reader hears a key stroke (tape/Keys.h codes) as a text
// field's key.
Heard HeardOfKey(int code, int modifiers, int character);
// How it is to hear an input that a text field would have heard as `key`
// and that ran `ran`: so when the calculator did what a text field does
// with that key, or nothing; told when it ran a command of its own (a
// letter that records, "=" that stores).
Heard HeardFor(Heard key, Command ran);

// One accessibility event of the focus.
struct FocusEvent {
    enum class Kind { Removed, Inserted, Replaced, Caret };
    Kind kind = Kind::Caret;
    int at = 0;   // where the text goes out or comes in; the caret
    QString text; // the text taken out or put in; the whole new text
    QString old;  // the whole text replaced
    bool operator==(const FocusEvent&) const = default;
};

// What one input did, as far as choosing the events needs it.
struct Hearing {
    QString old;  // what the focus read before the input
    QString now;  // the current line it reads now
    QString said; // the words for what the input did: empty, or ending with `now`
    int caret = 0;
    bool caretMoved = false; // since the screen reader was last told of it
    Heard heard = Heard::Told;
    bool boxShown = false; // a question or a notice took the keyboard
};

// The events to send for one input, the words to say at once in a notice
// after them (when not empty), and, after a box, the words held back until
// the window has the keyboard again.
struct Telling {
    std::vector<FocusEvent> events;
    QString notice;
    std::optional<QString> pending;
};
Telling ChooseTelling(const Hearing& h);

class ScreenReaderTeller {
  public:
    // `focus` is the control that holds the keyboard and reads the current
    // line; `tape` the rows and the total it names; `speak` the Speak key.
    ScreenReaderTeller(QWidget* window, QWidget* focus, const TapeView& tape, QPushButton* speak);

    QString spokenLine() const { return spokenLine_; }
    int spokenCaret() const { return spokenCaret_; }
    // What Where Am I reads after the line: the totals and what to do.
    QString spokenDescription() const { return description_; }
    // The state an input starts from, with the current line as it was heard.
    Readings readingsBefore(const State& s) const;
    // Brings the words up to date with the state record and has a screen
    // reader hear, once, what the input did.
    void tell(const State& s, const Readings& before, Happened happened, Heard heard, Command ran);
    // During a readback: the current line's reading follows the line being
    // read, quietly, as the text a screen reader finds when it looks; what
    // the readback did is told once it has ended.
    void follow(const State& s);
    // What a box left to say is old news once the user does something else.
    void forgetPending() { pending_.clear(); }
    // Says what a box left to say, after the events already queued, so that
    // the screen reader has read the focus before the notice.
    void sayPendingSoon();

  private:
    void updateNames(const State& s, bool stillEditing);
    void send(const FocusEvent& event);

    QWidget* window_;
    QWidget* focus_;
    const TapeView& tape_;
    QPushButton* speak_;
    SpokenNotice* notice_;
    QString spokenLine_;
    int spokenCaret_ = 0;
    QString description_;
    int sentCaret_ = -1;  // the caret a screen reader was last told of
    int markedLine_ = -1; // the line whose reading says it is being edited
    // What happened while a box had the keyboard, to be said with the current
    // line when the window has it back.
    QString pending_;
};
