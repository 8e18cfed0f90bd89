// The sound module itself: the wave player behind two C entry points.
#include "app/SoundModule.h"

#include "host/WavePlayer.h"

extern "C" {
__attribute__((visibility("default"))) int PennyrowPlayWaveFile(const char* path) {
    return static_cast<int>(PlayWaveFile(path));
}
__attribute__((visibility("default"))) void PennyrowFinishSound() {
    FinishSound();
}
__attribute__((visibility("default"))) int PennyrowPlayBeepTone() {
    return PlayBeepTone() ? 1 : 0;
}
}
