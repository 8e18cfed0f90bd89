// Voice readback: reads the tape, a subtotal range and the totals aloud one
// character at a time.
#pragma once

#include <string>

#include "tape/State.h"

void Speak(State& s, const std::string& text);
void SpeakTape(State& s);
void SpeakRange(State& s);
void SpeakTotal(State& s);
void SpeakSubtotal(State& s);
