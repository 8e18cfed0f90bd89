// The tape and the state file: the load at start, Record and Clear.
#pragma once

#include "tape/State.h"

void LoadState(State& s);
void SaveState(State& s);
void RecordTape(State& s);
void ClearTape(State& s);
