#include "host/WavePlayer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <deque>
#include <iterator>
#include <map>
#include <numbers>

#include <pulse/channelmap.h>
#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/proplist.h>
#include <pulse/sample.h>
#include <pulse/stream.h>
#include <pulse/timeval.h>
#include <sndfile.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr sf_count_t ReadChunkFrames = 4096;

// The beep must never be mistaken for the error sound: short, high and pure
// where the error is long, low and buzzy.
constexpr int BeepRate = 44100;
constexpr double BeepSeconds = 0.080;
constexpr double BeepHertz = 1320.0;
constexpr double BeepLevel = 0.35;
constexpr double BeepFadeSeconds = 0.004;

// How much of a file may still be unheard when its play returns: enough to
// cover the window's work between two characters of a readback, little
// enough that the view keeps up with the voice.
constexpr auto Cushion = 20ms;
// On a sound card that buffers more than this, only this much of its buffer
// counts toward the cushion; the rest would drain away before the next file.
constexpr auto CardShare = 10ms;
// The latency asked of the server: low, so that a readback's view follows
// the voice, but several times the cushion so that the cushion fits.
constexpr pa_usec_t BufferLatency = 60 * PA_USEC_PER_MSEC;

// Silence ahead of a sound that starts from rest; see queue().
constexpr auto LeadIn = 20ms;

// A server that stops answering may hold a call up this much beyond the
// length of its sound, and no more.
constexpr auto PlaySlack = 900ms;
// Reaching the server and opening the stream.
constexpr auto OpenTimeout = 900ms;
// Once the server has stopped answering, a new attempt to reach it may hold
// up the call that makes it this long; later calls only look whether it
// has been answered.
constexpr auto ProbeWait = 30ms;
// After a failure the server is left alone this long, so that a missing or
// stuck server costs the window nothing.
constexpr auto RetryDelay = 1500ms;

// The readback's 18 files and a few more.
constexpr size_t CacheEntries = 64;

Clock::duration lengthOf(size_t bytes, const pa_sample_spec& format) {
    return std::chrono::microseconds(pa_bytes_to_usec(bytes, &format));
}

bool sameFormat(const pa_sample_spec& a, const pa_sample_spec& b) {
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// The one connection to the sound server and its one playback stream,
// driven on the calling thread. Every wait has a deadline; a server that
// misses one is dropped and left alone for a while.
class SoundOutput {
  public:
    SoundOutput() : loop_(pa_mainloop_new()) {}
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;

    ~SoundOutput() {
        close();
        if (loop_)
            pa_mainloop_free(loop_);
    }

    // False while the server is being left alone after a failure, so that a
    // call can return before decoding anything.
    bool mayPlay() const { return loop_ && (context_ || Clock::now() >= retryAt_); }

    void queue(const SampledSound& sound) {
        if (sound.samples.empty() || sound.rate <= 0 || sound.channels <= 0 ||
            sound.channels > static_cast<int>(PA_CHANNELS_MAX))
            return;
        pa_sample_spec format{};
        format.format = PA_SAMPLE_S16NE;
        format.rate = static_cast<uint32_t>(sound.rate);
        format.channels = static_cast<uint8_t>(sound.channels);
        if (!pa_sample_spec_valid(&format))
            return;
        const auto* data = reinterpret_cast<const uint8_t*>(sound.samples.data());
        const size_t bytes = sound.samples.size() * sizeof(int16_t);
        const Clock::time_point deadline =
            Clock::now() + lengthOf(bytes, format) + LeadIn + PlaySlack;
        if (!openFor(format, deadline))
            return;
        // A stream that starts from rest makes the server rewind the sink to
        // mix it in early, and the first moment of what is written can be
        // lost on the way; a moment of silence ahead of the sound takes
        // that loss instead.
        if (!unfinished_ || Clock::now() >= queuedUntil_) {
            const std::vector<uint8_t> silence(pa_usec_to_bytes(
                std::chrono::duration_cast<std::chrono::microseconds>(LeadIn).count(), &format));
            if (!write(silence.data(), silence.size(), deadline))
                return;
        }
        if (!write(data, bytes, deadline))
            return;
        // A file shorter than the prebuffer would wait for the next one; the
        // whole of it is in the server now, so it may start.
        release(pa_stream_trigger(stream_, nullptr, nullptr));
        waitForCushion(deadline);
    }

    void finish() {
        if (!stream_ || !unfinished_)
            return;
        const Clock::time_point deadline = std::max(Clock::now(), queuedUntil_) + PlaySlack;
        pa_operation* drain = pa_stream_drain(stream_, nullptr, nullptr);
        if (!finishOperation(drain, deadline))
            return;
        // The drain ends as the card takes the last samples; they are heard
        // once the card's own buffer has run out.
        const pa_timing_info* timing = freshTiming(deadline);
        if (!timing)
            return;
        idleUntil(std::min(deadline, Clock::now() + std::chrono::microseconds(timing->sink_usec)));
        if (broken()) {
            fail(Failure::Lost);
            return;
        }
        // A corked stream lets the sound card sleep while the window is quiet.
        release(pa_stream_cork(stream_, 1, nullptr, nullptr));
        corked_ = true;
        unfinished_ = false;
    }

  private:
    enum class Failure { Lost, Refused, Hung };

    // A ready stream in the sound's format, reached within the deadline.
    bool openFor(const pa_sample_spec& format, Clock::time_point deadline) {
        if (!loop_)
            return false;
        pump();
        if (context_ && broken())
            fail(Failure::Lost);
        if (stream_ && !sameFormat(format, format_)) {
            // The sound before keeps its place: it ends before the new
            // stream starts.
            finish();
            closeStream();
        }
        bool starting = false;
        if (!context_) {
            if (Clock::now() < retryAt_)
                return false;
            if (!connect()) {
                fail(Failure::Refused);
                return false;
            }
            starting = true;
        }
        Clock::time_point limit = deadline;
        if (suspect_)
            limit = starting ? Clock::now() + ProbeWait : Clock::now();
        // A stream reopened for another format on a working connection
        // has its own time to open.
        if (established_ && !stream_)
            openDeadline_ = Clock::now() + OpenTimeout;
        limit = std::min(limit, openDeadline_);
        if (!waitUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; },
                       limit))
            return gaveUp();
        if (!stream_ && !openStream(format)) {
            fail(Failure::Refused);
            return false;
        }
        if (!waitUntil([this] { return pa_stream_get_state(stream_) == PA_STREAM_READY; }, limit))
            return gaveUp();
        established_ = true;
        suspect_ = false;
        lostOnce_ = false;
        return true;
    }

    bool connect() {
        context_ = pa_context_new(pa_mainloop_get_api(loop_), "Pennyrow");
        openDeadline_ = Clock::now() + OpenTimeout;
        // Without a running server the connect fails at once; starting one
        // behind the user's back could stall the window for seconds.
        return context_ &&
               pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    }

    bool openStream(const pa_sample_spec& format) {
        pa_proplist* props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        // Channels beyond the usual layouts go out as auxiliary ones rather
        // than being refused.
        pa_channel_map map;
        pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
        stream_ = pa_stream_new_with_proplist(context_, "Pennyrow sound", &format, &map, props);
        pa_proplist_free(props);
        if (!stream_)
            return false;
        format_ = format;
        openDeadline_ = std::max(openDeadline_, Clock::now() + OpenTimeout);
        // The stream starts corked and keeps the server's prebuffer, so that
        // it never plays before a sound's first samples are all there: a
        // sound starts whole or not at all.
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<uint32_t>(-1);
        buffer.tlength = static_cast<uint32_t>(pa_usec_to_bytes(BufferLatency, &format));
        buffer.prebuf = static_cast<uint32_t>(-1);
        buffer.minreq = static_cast<uint32_t>(-1);
        buffer.fragsize = static_cast<uint32_t>(-1);
        const auto flags =
            static_cast<pa_stream_flags_t>(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
        corked_ = true;
        return pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) >= 0;
    }

    // Writes as the server asks for data, uncorking once the first part is
    // in.
    bool write(const uint8_t* data, size_t left, Clock::time_point deadline) {
        while (left > 0) {
            size_t room = 0;
            if (!waitUntil(
                    [&] {
                        room = pa_stream_writable_size(stream_);
                        return room > 0 && room != static_cast<size_t>(-1);
                    },
                    deadline)) {
                gaveUp();
                return false;
            }
            const size_t n = std::min(room, left);
            if (pa_stream_write(stream_, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
                fail(Failure::Lost);
                return false;
            }
            queuedUntil_ = std::max(queuedUntil_, Clock::now()) + lengthOf(n, format_);
            unfinished_ = true;
            data += n;
            left -= n;
            if (corked_) {
                release(pa_stream_cork(stream_, 0, nullptr, nullptr));
                corked_ = false;
            }
        }
        return true;
    }

    // Waits until no more than the cushion is left to be heard.
    void waitForCushion(Clock::time_point deadline) {
        for (;;) {
            const pa_timing_info* timing = freshTiming(deadline);
            if (!timing)
                return;
            const int64_t buffered = std::max<int64_t>(0, timing->write_index - timing->read_index);
            const auto queued =
                lengthOf(static_cast<size_t>(buffered), format_) +
                std::min<Clock::duration>(std::chrono::microseconds(timing->sink_usec), CardShare);
            if (queued <= Cushion) {
                queuedUntil_ = Clock::now() + queued;
                return;
            }
            if (Clock::now() >= deadline) {
                fail(Failure::Hung);
                return;
            }
            idleUntil(std::min(deadline, Clock::now() + (queued - Cushion)));
        }
    }

    // The stream's timing as the server has it now.
    const pa_timing_info* freshTiming(Clock::time_point deadline) {
        if (!finishOperation(pa_stream_update_timing_info(stream_, nullptr, nullptr), deadline))
            return nullptr;
        const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
        if (!timing)
            fail(Failure::Lost);
        return timing;
    }

    // Waits for the operation to complete; on failure the connection is
    // dropped.
    bool finishOperation(pa_operation* op, Clock::time_point deadline) {
        if (!op) {
            fail(Failure::Lost);
            return false;
        }
        const bool done = waitUntil(
            [op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, deadline);
        if (!done)
            pa_operation_cancel(op);
        const bool ok = done && pa_operation_get_state(op) == PA_OPERATION_DONE;
        pa_operation_unref(op);
        if (!done)
            gaveUp();
        else if (!ok)
            fail(Failure::Lost);
        return ok;
    }

    // After a wait ended short of its goal: a broken connection is dropped
    // at once, a silent server once its time is up. An attempt to connect
    // that is merely slow is kept for the next call.
    bool gaveUp() {
        if (broken())
            fail(established_ ? Failure::Lost : Failure::Refused);
        else if (!established_ && Clock::now() < openDeadline_)
            return false;
        else
            fail(Failure::Hung);
        return false;
    }

    void fail(Failure failure) {
        close();
        if (failure == Failure::Hung)
            suspect_ = true;
        // A connection that broke after working (the server restarted) is
        // tried again at once; the same failure twice in a row waits.
        retryAt_ = Clock::now();
        if (failure != Failure::Lost || lostOnce_)
            retryAt_ += RetryDelay;
        lostOnce_ = failure == Failure::Lost && !lostOnce_;
    }

    template <typename Done> bool waitUntil(Done done, Clock::time_point deadline) {
        while (!done()) {
            if (broken())
                return false;
            const auto left = deadline - Clock::now();
            if (left <= Clock::duration::zero())
                return false;
            step(left);
        }
        return true;
    }

    // Keeps the connection served until the time, without blocking past it.
    void idleUntil(Clock::time_point until) {
        for (auto left = until - Clock::now(); left > Clock::duration::zero() && !broken();
             left = until - Clock::now())
            step(left);
    }

    // Handles whatever the server has sent, without waiting.
    void pump() {
        if (context_)
            step(Clock::duration::zero());
    }

    void step(Clock::duration limit) {
        const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(limit).count();
        const int timeout = static_cast<int>(std::clamp<int64_t>(micros, 0, INT_MAX));
        if (pa_mainloop_prepare(loop_, timeout) >= 0 && pa_mainloop_poll(loop_) >= 0)
            pa_mainloop_dispatch(loop_);
    }

    bool broken() const {
        if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
            return true;
        return stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
    }

    static void release(pa_operation* op) {
        if (op)
            pa_operation_unref(op);
    }

    void closeStream() {
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
            stream_ = nullptr;
        }
        corked_ = false;
        unfinished_ = false;
    }

    void close() {
        closeStream();
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
            context_ = nullptr;
        }
        established_ = false;
    }

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_sample_spec format_{};
    // The stream is corked when it was opened or last finished.
    bool corked_ = false;
    // Something was written since the last finish.
    bool unfinished_ = false;
    // When everything written so far should have been heard.
    Clock::time_point queuedUntil_{};
    // The connection has had a ready stream; until then a slow server is
    // only late, not lost.
    bool established_ = false;
    Clock::time_point openDeadline_{};
    // The server stopped answering last time; new attempts are kept short.
    bool suspect_ = false;
    bool lostOnce_ = false;
    Clock::time_point retryAt_{};
};

SoundOutput& output() {
    static SoundOutput out;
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

void QueueSamples(const SampledSound& sound) {
    if (output().mayPlay())
        output().queue(sound);
}

void PlayWaveFile(const std::string& path) {
    if (!output().mayPlay())
        return;
    if (const SampledSound* sound = cachedSound(path))
        output().queue(*sound);
}

void FinishSound() {
    output().finish();
}

void PlayBeepTone() {
    static const SampledSound tone = BeepTone();
    QueueSamples(tone);
    FinishSound();
}
