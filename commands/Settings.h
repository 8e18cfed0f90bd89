// The settings: the tape's tax rate and when to ask before Clear and Record,
// which the tape file keeps, beside the program's own preferences, which the
// window keeps apart from the tape.
#pragma once

#include <string>

#include "tape/State.h"

// Ctrl+,: shows the settings.
void OpenSettings(State& s);

// Takes a tax percent as typed, when it is one the tape file can hold
// ("8.25", " 7.90 " as "7.9"); false, changing nothing, for anything else.
bool TakeTaxPercent(State& s, const std::string& typed);
