// The tape and the state file: the load at start, Record and Clear.
#pragma once

#include "store/TapeLocation.h"
#include "tape/State.h"

// Sets WaveDir and StatePath from where the tape lives, then reads the tape
// file and draws the view with line 0 current. What it has to tell of the
// file waits in loadNotices for the window to have drawn the tape.
void LoadState(State& s, const TapeLocation& where);
// Record: commits the line and steps down as Enter does, then records the
// tape. While someone else holds the tape's folder the Record is tried
// again a little later, for two seconds, and the window goes on meanwhile.
// An unnamed tape (no StatePath yet) is recorded as RecordTapeAs does.
void RecordTape(State& s);
// Ctrl+Shift+S: asks where to keep the tape (the platform's file question,
// which offers the tape's extension; nothing is done without an answer),
// commits the line as Record does, and records the tape there; from then on StatePath is that file,
// and its unrecorded changes are kept beside it. A file already there is kept aside before it is
// replaced, as any file this window has not read. The tape left keeps what it last recorded: the
// changes not recorded beside it are removed once they are recorded under the new name.
void RecordTapeAs(State& s);
// The window closes: a Record still waiting for the folder is tried once
// more, without waiting.
void RecordBeforeClose(State& s);
void ClearTape(State& s);
