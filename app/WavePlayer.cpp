#include "app/WavePlayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/rtclock.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>
#include <sndfile.h>

namespace {

constexpr sf_count_t kReadChunkFrames = 4096;

// The beep must never be mistaken for the error sound: short, high and pure
// where the error is long, low and buzzy.
constexpr int kBeepRate = 44100;
constexpr double kBeepSeconds = 0.080;
constexpr double kBeepHertz = 1320.0;
constexpr double kBeepLevel = 0.35;
constexpr double kBeepFadeSeconds = 0.004;

// How long a silent or stuck sound server may hold up the window: reaching
// it and opening a stream, and the slack allowed beyond the sound's length
// before the play is given up.
constexpr pa_usec_t kConnectTimeout = 2 * PA_USEC_PER_SEC;
constexpr pa_usec_t kPlaySlack = 3 * PA_USEC_PER_SEC;
constexpr pa_usec_t kBufferLatency = 50 * PA_USEC_PER_MSEC;

// One connection to the sound server for one sound, driven on the calling
// thread. Everything is released in reverse order however far it got.
class PulseSession {
  public:
    PulseSession() : loop_(pa_mainloop_new()) {}
    PulseSession(const PulseSession&) = delete;
    PulseSession& operator=(const PulseSession&) = delete;

    ~PulseSession() {
        if (drain_) {
            if (pa_operation_get_state(drain_) == PA_OPERATION_RUNNING) {
                pa_operation_cancel(drain_);
            }
            pa_operation_unref(drain_);
        }
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        if (loop_) {
            pa_mainloop_free(loop_);
        }
    }

    bool play(const SampledSound& sound) {
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = uint32_t(sound.rate);
        sampleFormat.channels = uint8_t(sound.channels);
        if (sound.channels > int(PA_CHANNELS_MAX) || !pa_sample_spec_valid(&sampleFormat)) {
            return false;
        }
        if (!connect() || !openStream(sampleFormat)) {
            return false;
        }
        const pa_usec_t length =
            pa_bytes_to_usec(sound.samples.size() * sizeof(int16_t), &sampleFormat);
        pa_context_rttime_restart(context_, timer_, pa_rtclock_now() + length + kPlaySlack);
        return write(sound.samples) && drain();
    }

  private:
    bool connect() {
        if (!loop_) {
            return false;
        }
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "Pennyrow");
        if (!context_) {
            return false;
        }
        timer_ = pa_context_rttime_new(context_, pa_rtclock_now() + kConnectTimeout, onTimeout,
                                       &timedOut_);
        // Without a running server the connect fails at once; starting one
        // behind the user's back could stall the window for seconds.
        if (!timer_ || pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
            return false;
        }
        return waitFor([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; });
    }

    bool openStream(const pa_sample_spec& sampleFormat) {
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        // Channels beyond the usual layouts go out as auxiliary ones rather
        // than being refused.
        pa_channel_map map;
        pa_channel_map_init_extend(&map, sampleFormat.channels, PA_CHANNEL_MAP_DEFAULT);
        stream_ =
            pa_stream_new_with_proplist(context_, "Pennyrow sound", &sampleFormat, &map, props);
        pa_proplist_free(props);
        // Asking for a short buffer keeps the server from running the sink
        // with seconds of latency, which would hold the drain back as long.
        pa_buffer_attr buffer{};
        buffer.maxlength = uint32_t(-1);
        buffer.tlength = uint32_t(pa_usec_to_bytes(kBufferLatency, &sampleFormat));
        buffer.prebuf = uint32_t(-1);
        buffer.minreq = uint32_t(-1);
        buffer.fragsize = uint32_t(-1);
        if (!stream_ ||
            pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr,
                                       nullptr) < 0) {
            return false;
        }
        return waitFor([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; });
    }

    bool write(const std::vector<int16_t>& samples) {
        const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
        size_t left = samples.size() * sizeof(int16_t);
        while (left > 0) {
            size_t room = 0;
            if (!waitFor([&] { return (room = pa_stream_writable_size(stream_)) > 0; })) {
                return false;
            }
            if (room == size_t(-1)) {
                return false;
            }
            const size_t n = std::min(room, left);
            if (pa_stream_write(stream_, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                return false;
            }
            data += n;
            left -= n;
        }
        return true;
    }

    // The drain also starts a sound shorter than the server's prebuffer, and
    // completes only when the last sample has been played.
    bool drain() {
        drain_ = pa_stream_drain(stream_, onDrained, &drained_);
        return drain_ && waitFor([this] { return drained_; });
    }

    template <typename Ready> bool waitFor(Ready ready) {
        while (!ready()) {
            if (timedOut_ || broken() || pa_mainloop_iterate(loop_, 1, nullptr) < 0) {
                return false;
            }
        }
        return true;
    }

    bool broken() const {
        if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
            return true;
        }
        return stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
    }

    static void onTimeout(pa_mainloop_api*, pa_time_event*, const struct timeval*, void* flag) {
        *static_cast<bool*>(flag) = true;
    }

    static void onDrained(pa_stream*, int, void* flag) { *static_cast<bool*>(flag) = true; }

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_time_event* timer_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_operation* drain_ = nullptr;
    bool timedOut_ = false;
    bool drained_ = false;
};

} // namespace

std::optional<SampledSound> DecodeWaveFile(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        return std::nullopt;
    }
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
    std::vector<float> chunk(size_t(kReadChunkFrames) * size_t(info.channels));
    // Read in chunks instead of trusting the frame count in the header,
    // which a damaged file may overstate.
    sf_count_t got = 0;
    while ((got = sf_readf_float(file, chunk.data(), kReadChunkFrames)) > 0) {
        const auto end = chunk.begin() + got * info.channels;
        std::transform(chunk.begin(), end, std::back_inserter(sound.samples), [](float x) {
            return int16_t(std::clamp(std::lrint(double(x) * 32768), -32768L, 32767L));
        });
    }
    sf_close(file);
    return sound;
}

SampledSound BeepTone() {
    SampledSound tone;
    tone.rate = kBeepRate;
    tone.channels = 1;
    const int frames = int(std::lround(kBeepSeconds * kBeepRate));
    const int fade = int(std::lround(kBeepFadeSeconds * kBeepRate));
    tone.samples.resize(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        // Raised-cosine ends keep the tone from clicking on and off.
        const int edge = std::min(i, frames - 1 - i);
        const double gain =
            edge < fade ? 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fade) : 1.0;
        const double wave = std::sin(2 * std::numbers::pi * kBeepHertz * i / kBeepRate);
        tone.samples[size_t(i)] = int16_t(std::lround(32767 * kBeepLevel * gain * wave));
    }
    return tone;
}

void PlaySamples(const SampledSound& sound) {
    if (sound.samples.empty() || sound.rate <= 0 || sound.channels <= 0) {
        return;
    }
    PulseSession session;
    session.play(sound);
}

void PlayWaveFile(const std::string& path) {
    if (auto sound = DecodeWaveFile(path)) {
        PlaySamples(*sound);
    }
}

void PlayBeepTone() {
    PlaySamples(BeepTone());
}
