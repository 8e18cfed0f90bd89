// Everything the calculator does outside itself goes through this interface,
// one role at a time: what the window shows, what is heard, the questions
// and notices, the desk around the window (the clipboard, the printer, what
// a screen reader is told of a Record) and when things run. The window
// implements it with Qt, the script driver and the tests with a recorder. A
// new outside effect belongs to one role, so only those who play that role
// change with it; one that plays a role differently (a real player among
// recorders) hands over that role alone.
#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tape/Refusal.h"

// The labels the view writes to. Rows 0..6 for EqaWin and AnsWin.
enum class Label { EqaWin, AnsWin, TotalWin, TotalWin0 };

// What the window shows.
class Screen {
  public:
    virtual ~Screen() = default;
    // Sets the whole text of a label; row is ignored for the total labels.
    virtual void setLabel(Label label, int row, const std::string& text) = 0;
    // The note of the tape line in view row r (0..6), "" for none, for the
    // window to mark the row; it is set whenever the row's expression is.
    virtual void setRowNote(int row, const std::string& note) = 0;
    // Moves the keyboard focus to the focus sink after a button click.
    virtual void focusSink() = 0;
};

// What came of playing a wave file.
enum class Played {
    Heard,   // it is being heard
    NoFile,  // the file could not be read as a sound
    NoSound, // no sound can be played: no sound server answered, or there is no player
};

// What is heard.
class Sound {
  public:
    virtual ~Sound() = default;
    // Plays a wave file, returning once the next sound can follow it without
    // a gap, and says whether it is heard.
    virtual Played playWave(const std::string& path) = 0;
    // Returns when every sound played so far has been heard.
    virtual void finishSound() = 0;
    // The system alert that says the edit line is full.
    virtual void systemBeep() = 0;
    // An input was refused for the cause `why`; the error sound follows. The
    // window tells a screen reader so, and why, in words.
    virtual void refused(Refusal why) = 0;
    // A readback has ended: stopped while reading tape line `line` (-1 in
    // the total or subtotal), or read to its end; `range` for a subtotal's.
    // The window tells a screen reader where it stopped.
    virtual void readbackEnded(bool /*stopped*/, int /*line*/, bool /*range*/) {}
};

// The modal boxes: the window takes no input while one is open.
class Questions {
  public:
    virtual ~Questions() = default;
    // An OK/Cancel question with OK the default; true for OK.
    virtual bool askOkCancel(const std::string& text) = 0;
    // A question with a line to type in, offered with `text`, and OK and
    // Cancel: the line as typed on OK, nothing on Cancel.
    virtual std::optional<std::string> askText(const std::string& prompt,
                                               const std::string& text) = 0;
    // A question whose answers are buttons of their own: the first is the
    // default, the last what Esc or closing the box gives. The index of the
    // answer chosen.
    virtual int askChoice(const std::string& text, const std::vector<std::string>& answers) = 0;
    // A notice with only an OK button, for what the user must know about the
    // tape file: a Record that failed, a damaged file kept aside.
    virtual void notify(const std::string& text) = 0;
    // The settings: the tape's tax rate and confirmation, and the program's
    // own preferences, which the window keeps; nothing to show without one.
    virtual void showSettings() {}
    // Where to keep the tape, for a Record under a new name: a file chosen
    // by the user (the tape's extension offered, `current` the tape's file
    // or "" for an unnamed tape), or nothing when they chose none.
    virtual std::optional<std::string> askTapeFile(const std::string& /*current*/) {
        return std::nullopt;
    }
};

// The desktop around the window.
class Desk {
  public:
    virtual ~Desk() = default;
    // Clears the clipboard and puts a text on it.
    virtual void setClipboard(const std::string& text) = 0;
    // Clears the clipboard and puts a table on it, as plain text and as CSV,
    // so that it pastes as text into a mail and as cells into a spreadsheet.
    virtual void setClipboardTable(const std::string& text, const std::string& csv) = 0;
    // The clipboard's plain text, as this or another program put it there;
    // nothing when it holds no text.
    virtual std::optional<std::string> clipboardText() = 0;
    // Offers the tape, in its printed form, to the desktop's printing.
    virtual void printTape(const std::string& listing) = 0;
    // Record has written the tape to its file. Nothing is shown for it; the
    // window tells a screen reader, and a desk without one has nothing to do.
    virtual void tapeRecorded() {}
};

// When things run, and the time of day.
class Scheduling {
  public:
    virtual ~Scheduling() = default;
    // Handles the events waiting and returns; may re-enter the dispatcher.
    virtual void pumpEvents() = 0;
    // Runs `task` once the window has drawn what the input changed and the
    // typing has paused, never long after the change (the window's idle
    // queue says how long: a second), and in any case before it closes; a task still waiting when
    // the next one comes is dropped for it, since each writes the whole of what the one before it
    // would have.
    virtual void whenIdle(std::function<void()> task) = 0;
    // Runs `task` once `delay` has passed, unless the window has closed by
    // then: for what is tried again later rather than waited for (a Record
    // while someone else holds the tape's folder).
    virtual void after(std::chrono::milliseconds delay, std::function<void()> task) = 0;
    // The local wall-clock time, for names the user reads: the name a
    // damaged tape file is kept under.
    virtual std::tm localTime() = 0;
    // The local wall-clock time of a moment, for the times the user is told.
    virtual std::tm localTimeAt(std::time_t when) = 0;
};

class Platform {
  public:
    virtual ~Platform() = default;
    virtual Screen& screen() = 0;
    virtual Sound& sound() = 0;
    virtual Questions& questions() = 0;
    virtual Desk& desk() = 0;
    virtual Scheduling& scheduling() = 0;
};

// A platform that plays every role itself; one that hands a role to
// another object overrides that role's accessor.
class PlatformOfAllRoles : public Platform,
                           public Screen,
                           public Sound,
                           public Questions,
                           public Desk,
                           public Scheduling {
  public:
    Screen& screen() override { return *this; }
    Sound& sound() override { return *this; }
    Questions& questions() override { return *this; }
    Desk& desk() override { return *this; }
    Scheduling& scheduling() override { return *this; }
};
