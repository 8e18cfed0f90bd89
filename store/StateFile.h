// Persistence: the state file that holds the tape and the two settings,
// loaded once at start and written only by Record; and Clear.
#pragma once

#include <string>
#include <string_view>

#include "tape/State.h"

// Asks before Clear only: one stray Esc must not cost the tape, while Record
// never loses anything that a Clear and a restart would not bring back.
inline constexpr std::string_view DefaultConfirmMode = "1";

inline constexpr std::string_view StateFileName = "Pennyr20.txt";

void LoadState(State& s);
void SaveState(State& s);
void RecordTape(State& s);
void ClearTape(State& s);

// Where the state file lives. Beside the program while its directory is
// writable; otherwise in the user's data folder (when there is one), with the
// file beside the program, if any, as the starting tape until the first
// Record writes the user's own.
struct StateLocation {
    std::string statePath; // read at start and written by Record
    std::string seedPath;  // read at start instead of statePath, or ""
};
StateLocation LocateStateFile(const std::string& programDir, const std::string& userDataDir,
                              bool programDirWritable);
