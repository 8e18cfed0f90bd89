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
void RecordTape(State& s);
// The window closes: a Record still waiting for the folder is tried once
// more, without waiting.
void RecordBeforeClose(State& s);
void ClearTape(State& s);
