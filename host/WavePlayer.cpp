#include "host/WavePlayer.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <numbers>

#include <sndfile.h>

#include "host/SoundPacing.h"

namespace {

constexpr sf_count_t ReadChunkFrames = 4096;

// The beep must never be mistaken for the error sound: short, high and pure
// where the error is long, low and buzzy.
constexpr int BeepRate = 44100;
constexpr double BeepSeconds = 0.080;
constexpr double BeepHertz = 1320.0;
constexpr double BeepLevel = 0.35;
constexpr double BeepFadeSeconds = 0.004;

// The readback's 18 files and a few more.
constexpr size_t CacheEntries = 64;

SoundPacing& output() {
    static SoundPacing out;
    return out;
}

// Decoded files by path, so that a readback reads each file once.
const SampledSound* cachedSound(const std::string& path) {
    static std::map<std::string, SampledSound> sounds;
    static std::deque<std::string> order;
    if (auto found = sounds.find(path); found != sounds.end())
        return &found->second;
    auto sound = DecodeWaveFile(path);
    if (!sound)
        return nullptr;
    if (order.size() >= CacheEntries) {
        sounds.erase(order.front());
        order.pop_front();
    }
    order.push_back(path);
    return &sounds.emplace(path, std::move(*sound)).first->second;
}

} // namespace

std::optional<SampledSound> DecodeWaveFile(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return std::nullopt;
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return std::nullopt;
    }
    SampledSound sound;
    sound.rate = info.samplerate;
    sound.channels = info.channels;
    // Samples come as floats, where every format agrees on full scale (a
    // float file read as integers would come out almost silent), and are
    // clipped rather than wrapped when a float file overshoots. 16-bit
    // files come back exactly as stored.
    std::vector<float> chunk(static_cast<size_t>(ReadChunkFrames) *
                             static_cast<size_t>(info.channels));
    // Read in chunks instead of trusting the frame count in the header,
    // which a damaged file may overstate.
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, chunk.data(), ReadChunkFrames)) > 0) {
        const auto end = chunk.begin() + got * info.channels;
        std::transform(chunk.begin(), end, std::back_inserter(sound.samples), [](float x) {
            return static_cast<int16_t>(
                std::clamp(std::lrint(static_cast<double>(x) * 32768), -32768L, 32767L));
        });
    }
    sf_close(file);
    return sound;
}

SampledSound BeepTone() {
    SampledSound tone;
    tone.rate = BeepRate;
    tone.channels = 1;
    const int frames = static_cast<int>(std::lround(BeepSeconds * BeepRate));
    const int fade = static_cast<int>(std::lround(BeepFadeSeconds * BeepRate));
    tone.samples.resize(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Raised-cosine ends keep the tone from clicking on and off.
        const int edge = std::min(i, frames - 1 - i);
        const double gain =
            edge < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade) : 1.0;
        const double wave = std::sin(2 * std::numbers::pi * BeepHertz * i / BeepRate);
        tone.samples[static_cast<size_t>(i)] =
            static_cast<int16_t>(std::lround(32767 * BeepLevel * gain * wave));
    }
    return tone;
}

bool QueueSamples(const SampledSound& sound) {
    return output().mayPlay() && output().play(sound.samples, sound.rate, sound.channels);
}

Played PlayWaveFile(const std::string& path) {
    if (!output().mayPlay())
        return Played::NoSound;
    const SampledSound* sound = cachedSound(path);
    if (sound == nullptr)
        return Played::NoFile;
    return output().play(sound->samples, sound->rate, sound->channels) ? Played::Heard
                                                                       : Played::NoSound;
}

void FinishSound() {
    output().finish();
}

bool PlayBeepTone() {
    static const SampledSound tone = BeepTone();
    const bool played = QueueSamples(tone);
    FinishSound();
    return played;
}
