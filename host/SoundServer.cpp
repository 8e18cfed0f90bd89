#include "host/SoundServer.h"

#include <algorithm>
#include <climits>

#include <pulse/channelmap.h>
#include <pulse/proplist.h>
#include <pulse/timeval.h>

namespace {

using Clock = SoundServer::Clock;
using namespace std::chrono_literals;

// The latency asked of the server: low, so that a readback's view follows
// the voice, but several times the pacing's cushion so that the cushion fits.
constexpr pa_usec_t BufferLatency = 60 * PA_USEC_PER_MSEC;

// Reaching the server and opening the stream.
constexpr auto OpenTimeout = 900ms;
// Once the server has stopped answering, a new attempt to reach it may hold
// up the call that makes it this long; later calls only look whether it
// has been answered.
constexpr auto ProbeWait = 30ms;
// After a failure the server is left alone this long, so that a missing or
// stuck server costs the window nothing.
constexpr auto RetryDelay = 1500ms;

bool sameFormat(const pa_sample_spec& a, const pa_sample_spec& b) {
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

void release(pa_operation* op) {
    if (op)
        pa_operation_unref(op);
}

} // namespace

SoundServer::SoundServer() : loop_(pa_mainloop_new()) {}

SoundServer::~SoundServer() {
    dropConnection();
    if (loop_)
        pa_mainloop_free(loop_);
}

void SoundServer::refresh() {
    if (context_)
        step(Clock::duration::zero());
    if (context_ && broken())
        fail(Failure::Lost);
}

bool SoundServer::streamDiffers(const pa_sample_spec& format) const {
    return stream_ && !sameFormat(format, format_);
}

bool SoundServer::openFor(const pa_sample_spec& format, Clock::time_point deadline) {
    if (!loop_)
        return false;
    bool starting = false;
    if (!context_) {
        if (Clock::now() < retryAt_)
            return false;
        if (!openConnection()) {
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
    if (!waitUntil([this] { return pa_context_get_state(context_) == PA_CONTEXT_READY; }, limit))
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

bool SoundServer::openConnection() {
    context_ = pa_context_new(pa_mainloop_get_api(loop_), "Pennyrow");
    openDeadline_ = Clock::now() + OpenTimeout;
    // Without a running server the connect fails at once; starting one
    // behind the user's back could stall the window for seconds.
    return context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

bool SoundServer::openStream(const pa_sample_spec& format) {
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

std::optional<size_t> SoundServer::writeSome(const uint8_t* data, size_t left,
                                             Clock::time_point deadline) {
    size_t room = 0;
    if (!waitUntil(
            [&] {
                room = pa_stream_writable_size(stream_);
                return room > 0 && room != static_cast<size_t>(-1);
            },
            deadline)) {
        gaveUp();
        return std::nullopt;
    }
    const size_t n = std::min(room, left);
    if (pa_stream_write(stream_, data, n, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
        fail(Failure::Lost);
        return std::nullopt;
    }
    unfinished_ = true;
    if (corked_) {
        release(pa_stream_cork(stream_, 0, nullptr, nullptr));
        corked_ = false;
    }
    return n;
}

void SoundServer::trigger() {
    release(pa_stream_trigger(stream_, nullptr, nullptr));
}

bool SoundServer::drain(Clock::time_point deadline) {
    return finishOperation(pa_stream_drain(stream_, nullptr, nullptr), deadline);
}

const pa_timing_info* SoundServer::freshTiming(Clock::time_point deadline) {
    if (!finishOperation(pa_stream_update_timing_info(stream_, nullptr, nullptr), deadline))
        return nullptr;
    const pa_timing_info* timing = pa_stream_get_timing_info(stream_);
    if (!timing)
        fail(Failure::Lost);
    return timing;
}

void SoundServer::rest() {
    release(pa_stream_cork(stream_, 1, nullptr, nullptr));
    corked_ = true;
    unfinished_ = false;
}

// Waits for the operation to complete; on failure the connection is
// dropped.
bool SoundServer::finishOperation(pa_operation* op, Clock::time_point deadline) {
    if (!op) {
        fail(Failure::Lost);
        return false;
    }
    const bool done =
        waitUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, deadline);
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
bool SoundServer::gaveUp() {
    if (broken())
        fail(established_ ? Failure::Lost : Failure::Refused);
    else if (!established_ && Clock::now() < openDeadline_)
        return false;
    else
        fail(Failure::Hung);
    return false;
}

void SoundServer::fail(Failure failure) {
    dropConnection();
    if (failure == Failure::Hung)
        suspect_ = true;
    // A connection that broke after working (the server restarted) is
    // tried again at once; the same failure twice in a row waits.
    retryAt_ = Clock::now();
    if (failure != Failure::Lost || lostOnce_)
        retryAt_ += RetryDelay;
    lostOnce_ = failure == Failure::Lost && !lostOnce_;
}

template <typename Done> bool SoundServer::waitUntil(Done done, Clock::time_point deadline) {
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

void SoundServer::idleUntil(Clock::time_point until) {
    for (auto left = until - Clock::now(); left > Clock::duration::zero() && !broken();
         left = until - Clock::now())
        step(left);
}

void SoundServer::step(Clock::duration limit) {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(limit).count();
    const int timeout = static_cast<int>(std::clamp<int64_t>(micros, 0, INT_MAX));
    if (pa_mainloop_prepare(loop_, timeout) >= 0 && pa_mainloop_poll(loop_) >= 0)
        pa_mainloop_dispatch(loop_);
}

bool SoundServer::broken() const {
    if (!context_ || !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)))
        return true;
    return stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(stream_));
}

void SoundServer::closeStream() {
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    corked_ = false;
    unfinished_ = false;
}

void SoundServer::dropConnection() {
    closeStream();
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }
    established_ = false;
}
