// The window's sounds, played through the sound module beside the program
// (pennyrow-sound.so, the wave player and the sound libraries under it). The
// module is loaded at the first sound, so a start-up that plays nothing maps
// none of the sound libraries. Without the module nothing is heard, as
// without a sound server. A play says whether the sound could be played.
#pragma once

#include <string>

#include "tape/Platform.h"

// Without the module no sound can be played.
Played PlayWaveFileThroughModule(const std::string& path);
void FinishSoundThroughModule();
bool PlayBeepToneThroughModule();

// The module's entry points, looked up by these names. A play gives the
// Played value, as a number.
extern "C" {
int PennyrowPlayWaveFile(const char* path);
void PennyrowFinishSound();
int PennyrowPlayBeepTone();
}
