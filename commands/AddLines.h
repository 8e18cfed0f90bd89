// Lines added to the tape from outside the window (the command line's
// --add): each expression taken as if typed on a new line and entered,
// all of them or none.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "store/StateFormat.h"
#include "tape/Refusal.h"
#include "tape/State.h"

struct LinesAdded {
    bool added = false;
    // When not added: the first expression refused, counted from 0, and why.
    std::size_t refusedAt = 0;
    Refusal why = Refusal::Unsaid;
};

// What the edit line would say of `expression` before it is evaluated: too
// long for its twenty cells, empty, or holding a character no key types.
// Unsaid when it may be typed.
Refusal TypedLineRefusal(const std::string& expression);

// Checks every expression as Enter would on a new line (the evaluator's
// rules, the amount's and the total's limits, room on the tape for them and
// the new line after them) and, when all are accepted, stores them after
// the last line in one step; otherwise changes nothing. The line being
// typed, if any, is left as it is, below them when it is the new line.
// Sounds nothing: the caller says what was refused.
LinesAdded AddLines(State& s, const std::vector<std::string>& expressions);

// AddLines on a tape as its file holds it, for a tape no window has open:
// `content` becomes the tape with the lines added, or stays as it was.
LinesAdded AddLinesToContent(StateFileContent& content,
                             const std::vector<std::string>& expressions);
