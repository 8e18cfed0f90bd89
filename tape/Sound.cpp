/*
 * Sounds go to the platform by full path; a refusal is announced first, then its sound is played
 * and waited for.
 */
#include "tape/Sound.h"

void PlayWave(State& s, const std::string& name) {
    s.platform->playWave(s.WaveDir + name);
}

void FinishSound(State& s) {
    s.platform->finishSound();
}

void ErrorBeep(State& s) {
    s.platform->refused();
    PlayWave(s, "err.wav");
    FinishSound(s);
}

void Refuse(State& s) {
    s.ErrFlag = FlagSet;
    ErrorBeep(s);
}
