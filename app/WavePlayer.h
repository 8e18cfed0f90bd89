// Plays sound for the window: wave files through the desktop's sound server,
// and the short tone that serves as the system beep. Both return when the
// sound has ended; neither fails or reports anything when the file is
// missing or no sound can be played.
#pragma once

#include <string>

void PlayWaveFile(const std::string& path);
void PlayBeepTone();
