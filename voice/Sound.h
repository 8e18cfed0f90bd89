// Sound: every sound is a wave file from the wave directory, played to its
// end; the error sound signals every refusal.
#pragma once

#include <string>

#include "tape/State.h"

void PlayWave(State& s, const std::string& name);
void ErrorBeep(State& s);
