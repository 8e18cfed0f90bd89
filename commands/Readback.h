// Reading aloud: the tape line by line with the current line following the
// voice, a subtotal range, and the totals, one wave file per character. The
// event pump runs between the sounds, so a stop command can end it.
#pragma once

#include <string>

#include "tape/State.h"

// The wave file that speaks character k of `text`.
std::string WaveFor(const std::string& text, std::size_t k);

// A wave file that was not heard, and why; empty when all were.
struct Unheard {
    std::string file;
    Played why = Played::Heard;
    explicit operator bool() const { return why != Played::Heard; }
};

// Speaks the text, a wave file a character and a pause after it; stops at
// the first file that is not heard.
Unheard Speak(State& s, const std::string& text);
// A readback that cannot be heard stops where it stands (the line being
// read stays current), rather than running on in silence as if the tape had
// been read; the window shows and tells that no sound could be played.
void SpeakTape(State& s);
void SpeakRange(State& s);
Unheard SpeakTotal(State& s);
Unheard SpeakSubtotal(State& s);
