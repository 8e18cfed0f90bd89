#include "app/WavePlayer.h"

void PlayWaveFile(const std::string&) {}
void PlayBeepTone() {}
