// Undo and redo of the changes to the tape, and the unrecorded tape kept
// beside the tape file so that nothing typed is lost to a close or a crash.
// A change is what a committed line, an inserted or removed line, the tax
// line, a Clear or a note does to the tape; one command is one step, however
// many changes it makes on the way.
#pragma once

#include "tape/State.h"

// The dispatcher opens a command around every input it takes (a readback's
// event pump opens them inside another, which then count as part of it).
void BeginCommand(State& s);
// Ends the command: a command that changed the tape becomes a step, and the
// unrecorded tape beside the tape file is brought up to date.
void EndCommand(State& s);

class CommandScope {
  public:
    explicit CommandScope(State& s) : s_(s) { BeginCommand(s_); }
    ~CommandScope() { EndCommand(s_); }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    State& s_;
};

// Every operation calls this just before it changes the tape, so that the
// tape as it was can be taken back; `kind` and `line` name the change.
void BeforeTapeChange(State& s, Change kind, int line);

// Ctrl+Z: first drops text typed on the current line but not stored; then
// takes back the latest step. The error sound when there is nothing to undo.
void UndoChange(State& s);
// Ctrl+Shift+Z and Ctrl+Y: does again the step undone last.
void RedoChange(State& s);

// After the load: remembers the tape as recorded, and when the file beside
// it holds an unrecorded tape with lines that differs from it (the window
// was closed, or the program ended, before a Record), says once when it was
// changed and offers it as the step the first Ctrl+Z brings back.
void OfferUnrecorded(State& s);
// After a Record: the tape in memory is the recorded one, and the file of
// unrecorded changes goes.
void TapeRecorded(State& s);
