// A note on a stored line: what the number was ("fuel", "rent"), asked for
// with the line's current note offered, kept with the line.
#pragma once

#include "tape/State.h"

// Asks "Note for line K:" for the current stored line; OK stores the note
// as cleaned (an empty one removes it), Cancel changes nothing. On the new
// line, which has nothing stored to note, it sounds the error and asks
// nothing. A line being edited keeps its edit.
void NoteLine(State& s);
