// Reading aloud: the tape line by line with the current line following the
// voice, a subtotal range, and the totals, one wave file per character. The
// event pump runs between the sounds, so a stop command can end it.
#pragma once

#include <string>

#include "tape/State.h"

// The wave file that speaks character k of `text`.
std::string WaveFor(const std::string& text, std::size_t k);

void Speak(State& s, const std::string& text);
void SpeakTape(State& s);
void SpeakRange(State& s);
void SpeakTotal(State& s);
void SpeakSubtotal(State& s);
