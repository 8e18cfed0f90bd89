// The tape and the state file: the load at start, Record and Clear.
#pragma once

#include "store/TapeLocation.h"
#include "tape/State.h"

// Sets WaveDir and StatePath from where the tape lives, then reads the tape
// file and draws the view with line 0 current.
void LoadState(State& s, const TapeLocation& where);
void SaveState(State& s);
void RecordTape(State& s);
void ClearTape(State& s);
