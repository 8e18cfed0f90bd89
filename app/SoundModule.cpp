// The sound module itself: the wave player behind two C entry points.
#include "app/SoundModule.h"

#include "host/WavePlayer.h"

extern "C" {
__attribute__((visibility("default"))) void PennyrowPlayWaveFile(const char* path) {
    PlayWaveFile(path);
}
__attribute__((visibility("default"))) void PennyrowFinishSound() {
    FinishSound();
}
__attribute__((visibility("default"))) void PennyrowPlayBeepTone() {
    PlayBeepTone();
}
}
