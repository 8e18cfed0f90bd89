/*
 * Sends each sound through the platform, with a refusal's cause reported before its error sound is
 * played and waited for.
 */
#include "tape/Sound.h"

Played PlayWave(State& s, const std::string& name) {
    return s.platform->sound().playWave(s.WaveDir + name);
}

void FinishSound(State& s) {
    s.platform->sound().finishSound();
}

void ErrorBeep(State& s, Refusal why) {
    s.platform->sound().refused(why);
    PlayWave(s, "err.wav");
    FinishSound(s);
}

void Refuse(State& s, Refusal why) {
    s.ErrFlag = FlagSet;
    ErrorBeep(s, why);
}
