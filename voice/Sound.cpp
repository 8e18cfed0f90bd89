/*
 * Plays waves through the platform, joining WaveDir and name with no separator added.
 */
#include "voice/Sound.h"

void PlayWave(State& s, const std::string& name) {
    s.platform->playWave(s.WaveDir + name);
}

void ErrorBeep(State& s) {
    PlayWave(s, "err.wav");
}
