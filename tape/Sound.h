// Sound: every sound is a wave file from the wave directory. The error sound
// signals every refusal, so every layer above sounds it from here.
#pragma once

#include <string>

#include "tape/Refusal.h"
#include "tape/State.h"

// Plays WaveDir + name; returns once the next sound can follow without a
// gap, saying whether it is heard.
Played PlayWave(State& s, const std::string& name);
// Waits until every sound queued has been heard.
void FinishSound(State& s);
// The error sound for a refusal, heard whole before anything else happens;
// `why` is the cause the window says in words.
void ErrorBeep(State& s, Refusal why);
// A refused commit: ErrFlag set, then the error sound.
void Refuse(State& s, Refusal why);
