// Persistence: the state file that holds the tape and the two settings,
// loaded once at start and written only by Record; and Clear.
#pragma once

#include "tape/State.h"

void LoadState(State& s);
void SaveState(State& s);
void RecordTape(State& s);
void ClearTape(State& s);
