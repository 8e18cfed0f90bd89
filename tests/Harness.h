// A calculator over a recording platform, with shortcuts to lay out a tape
// and an edit line directly.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dispatch/Dispatch.h"
#include "store/TapeLocation.h"
#include "tape/Display.h"
#include "tape/State.h"
#include "tools/RecordingPlatform.h"

// An amount written as the user reads it: A("12.5"), A("-0.05").
Amount A(const std::string& text);

struct Harness {
    TapeLocation where;
    RecordingPlatform plat;
    State s;

    // An empty tape as after a start with no state file, with the tape file
    // and the waves in a directory that does not exist (nothing is read or
    // written).
    explicit Harness(const std::string& dir = "/nonexistent/pennyrow");
    // The same, with the tape where `at` says.
    explicit Harness(TapeLocation at);

    // The window's Load of the tape where it lives.
    void load() { OnLoad(s, where); }

    // Stores these lines as lines 0.., the total as their sum, line 0 current
    // at the top of the view, and draws the view; then clears the log.
    void setTape(const std::vector<std::pair<std::string, std::string>>& lines);
    // Makes line `line` current with `top` as the view's first line.
    void moveTo(int line, int top);
    // Puts text into the edit line with the cursor after it (on the 20th
    // character of a full line), as if typed, without drawing.
    void setEdit(const std::string& text);
    // KeyPress of each character.
    void type(const std::string& keys);

    int errors() const; // how many times err.wav was played since clearLog
    void clearLog() { plat.clearLog(); }
};
