// The tape and the state file: the load at start, Record and Clear.
#pragma once

#include "store/StateFile.h"
#include "tape/State.h"

void LoadState(State& s);
// The stored tape with its notes, the tax percent and the setting, as
// Record writes them.
StateFileContent RecordedContent(const State& s);
void SaveState(State& s);
void RecordTape(State& s);
void ClearTape(State& s);
