#include "commands/Readback.h"

// Reading aloud comes with the voice files; until then the commands are heard
// as nothing.
void Speak(State&, const std::string&) {}
void SpeakTape(State&) {}
void SpeakRange(State&) {}
void SpeakTotal(State&) {}
void SpeakSubtotal(State&) {}
