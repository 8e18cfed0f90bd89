// What undo and redo keep: the tape as it stood before each change, with
// the current line and the view of that moment, and the bookkeeping of the
// command under way. Only the records live here; commands/Undo.h takes and
// restores them.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "tape/Amount.h"
#include "tape/Tape.h"

struct TapeSnapshot {
    std::vector<TapeLine> lines; // lines 0 .. LastLine
    Amount total = 0;
    std::int16_t curLine = 0;
    std::int16_t topLine = 0;
};

// The steps an undo can take back; the oldest go first beyond this many.
constexpr std::size_t UndoSteps = 100;

struct History {
    std::deque<TapeSnapshot> undo; // the newest last
    std::vector<TapeSnapshot> redo;

    // The command under way: how deep the dispatcher is (a readback's event
    // pump runs commands inside another), where the view stood when it
    // began, and the tape as it was before its first change, once taken.
    int depth = 0;
    std::int16_t startCurLine = 0;
    std::int16_t startTopLine = 0;
    bool changing = false;
    TapeSnapshot before;

    // The tape as the tape file holds it (loaded or last recorded), in the
    // file's own form, to tell when the tape in memory is that one again.
    std::string recordedForm;
};
