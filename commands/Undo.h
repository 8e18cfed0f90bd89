// Undo and redo of the changes to the tape, and the unrecorded tape kept
// beside the tape file so that nothing typed is lost to a close or a crash.
// A change is what a committed line, an inserted or removed line, the tax
// line, a Clear or a note does to the tape; one command is one step, however
// many changes it makes on the way.
#pragma once

#include <string>
#include <vector>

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

// After the load: remembers the tape as recorded, and reads the file beside
// it. When that holds a tape that differs from it (the window was closed, or
// the program ended, before a Record; a Clear too), the offer is made ready
// for AskAboutUnrecorded; a file that cannot be read, or is not the
// program's own, is left alone, and a notice for it waits in loadNotices.
void OfferUnrecorded(State& s);
// Once the window has drawn the loaded tape: asks, saying when the changes
// were made, whether to bring them back (as Ctrl+Z would, so that Ctrl+Z
// returns to the recorded tape), to keep the recorded tape (their file is
// kept aside under a name of its own, not deleted) or to decide later (the
// first Ctrl+Z brings them back). True when they were brought back.
bool AskAboutUnrecorded(State& s);
// Its answers, in the order the question gives them.
std::vector<std::string> UnrecordedAnswers();
// After a Record of `recorded` (the tape file's bytes): the file of
// unrecorded changes goes, or keeps what has changed since.
void TapeRecorded(State& s, const std::string& recorded);
