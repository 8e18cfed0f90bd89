// What undo and redo keep: the tape as it stood before each change, with
// the current line and the view of that moment, and the bookkeeping of the
// command under way. Only the records live here; commands/Undo.h takes and
// restores them.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "tape/Amount.h"
#include "tape/Tape.h"

// What a step changed, as the user is told when it is undone or done again;
// of a command that made several changes the step is the one named last
// here (a Delete that stores the emptied line and removes it is a removal).
// New kinds are appended.
enum class Change {
    Line,       // a line stored, typed or edited
    Note,       // a note set, changed or removed
    Insert,     // a blank line opened
    Remove,     // a line removed
    Tax,        // the tax line
    Clear,      // the whole tape
    Unrecorded, // the changes not recorded, offered at the start
    Paste,      // lines pasted at the end of the tape
    Added,      // lines added at the end of the tape from the command line
};

struct TapeSnapshot {
    std::vector<TapeLine> lines; // lines 0 .. LastLine
    Amount total = 0;
    std::int16_t curLine = 0;
    std::int16_t topLine = 0;
    // The step that left the tape as it is after this one.
    Change kind = Change::Line;
    std::int16_t line = 0; // the tape line it changed
};

// What Ctrl+Z or Ctrl+Shift+Z did in the command under way.
struct StepTaken {
    bool redo = false;
    bool typing = false; // only text typed on the line and not stored went
    Change kind = Change::Line;
    std::int16_t line = 0;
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
    // The step undone or done again by the command under way, if any.
    std::optional<StepTaken> taken;

    // The tape as the tape file holds it (loaded or last recorded), in the
    // file's own form, to tell when the tape in memory is that one again.
    std::string recordedForm;

    // Unrecorded changes found beside the tape file at the start, to be
    // offered once the window has drawn the tape: the tape they hold and
    // what the user is asked.
    std::optional<TapeSnapshot> offered;
    std::string offer;
};

// The file of unrecorded changes beside the tape file, as this window knows
// it.
struct UnrecordedFile {
    // It holds changes found at the start that were not brought back (or
    // not read whole): before anything replaces or removes it, it is kept
    // aside under a name of its own.
    bool found = false;
    bool damaged = false; // found, and not read whole
    // The tape it holds when found, in the tape file's form.
    std::string foundForm;
    // That it cannot be read or kept has been told; it is told again only
    // once a write has worked in between.
    bool told = false;
};
