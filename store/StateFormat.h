// The state file's format: the tape and the two settings as plain text, one
// field a line, read from bytes and written to bytes. Nothing here touches
// the disk: store/StateFile.h reads and writes the file itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "tape/Amount.h"
#include "tape/Settings.h"
#include "tape/Tape.h"

// How far a state file was read.
enum class FileStatus {
    Missing,    // no file: nothing to lose by writing one
    Whole,      // read to its end, every field sound
    Damaged,    // read, but not to its end: a bad field, a cut-off line, a read error
    Unreadable, // there, but not a regular file that could be opened
};

// No sound state file comes near this size (a full tape is a few KiB); the
// rest of a larger file is not read.
constexpr std::size_t MaxStateFileBytes = 1 << 20;

// What a state file holds, or the defaults where it holds nothing sound.
struct StateFileContent {
    std::string taxPercent{DefaultTaxPercent}; // as plain decimal text
    Confirmation confirmMode;
    std::vector<TapeLine> lines;
    Amount total = 0;
    FileStatus status = FileStatus::Missing;
};

// Reads the file as far as it reads soundly: a tape line is taken only with
// both its fields whole and sound, so a file that ends early or goes wrong
// keeps the lines before the fault, with their sum as the total.
// The status is Whole or Damaged.
StateFileContent ParseStateFile(std::string_view bytes);

// The file's text, each line ended by CR LF; no total line for an empty tape.
// The notes follow the total, one line each ('note 3: fuel', with the line
// number as the user counts it), where a reader that takes the fields in
// their order stops before them; a tape without notes has no such lines.
std::string FormatStateFile(const StateFileContent& content);
