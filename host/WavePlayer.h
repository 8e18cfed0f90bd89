// Plays sound for the window through the desktop's sound server: wave files
// queued back to back so that a readback runs without gaps, and the short
// tone that serves as the system beep. One connection and one playback
// stream serve every sound; they are opened on the first sound and kept.
// Nothing here fails loudly: a missing file, a missing server or a server
// that stops answering only means that no sound is heard, which a play says
// so that the caller can tell, and no call waits long for a server that does
// not answer.
// All calls are made from one thread, the window's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tape/Platform.h"

// Queues the file behind whatever is playing and returns once only a few
// milliseconds of it remain to be heard, so that the next file follows
// without a gap. Files are decoded once and kept.
Played PlayWaveFile(const std::string& path);
// Returns once everything queued has been heard; at once when nothing is.
void FinishSound();
// The full-line alert, played to its end; false when it could not be.
bool PlayBeepTone();

// The steps behind the calls, kept apart so that decoding and the tone can
// be checked on a machine without a sound server.

// A whole sound in memory: interleaved 16-bit samples at the file's own rate
// and channel count.
struct SampledSound {
    int rate = 0;
    int channels = 0;
    std::vector<int16_t> samples;

    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// Reads any sound file the decoder understands; nothing for a missing,
// empty or unreadable file.
std::optional<SampledSound> DecodeWaveFile(const std::string& path);
// The full-line alert: a short high tone, nothing like the error buzz.
SampledSound BeepTone();
// Queues the sound like PlayWaveFile does with a file's; false when it
// cannot be heard.
bool QueueSamples(const SampledSound& sound);
