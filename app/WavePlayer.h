// Plays sound for the window: wave files through the desktop's sound server,
// and the short tone that serves as the system beep. Both return when the
// sound has ended; neither fails or reports anything when the file is
// missing or no sound can be played.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

void PlayWaveFile(const std::string& path);
void PlayBeepTone();

// The steps behind the two calls, kept apart so that decoding and the tone
// can be checked on a machine without a sound server.

// A whole sound in memory: interleaved 16-bit samples at the file's own rate
// and channel count.
struct SampledSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    std::int64_t frames() const {
        return channels > 0 ? std::int64_t(samples.size()) / channels : 0;
    }
};

// Reads any sound file the decoder understands; nothing for a missing,
// empty or unreadable file.
std::optional<SampledSound> DecodeWaveFile(const std::string& path);
// The full-line alert: a short high tone, nothing like the error buzz.
SampledSound BeepTone();
// Plays the sound to its end on the calling thread, or returns at once when
// there is no sound server to play it on.
void PlaySamples(const SampledSound& sound);
