#include "host/SoundPacing.h"

#include <algorithm>

namespace {

using Clock = SoundServer::Clock;
using namespace std::chrono_literals;

// How much of a file may still be unheard when its play returns: enough to
// cover the window's work between two characters of a readback, little
// enough that the view keeps up with the voice.
constexpr auto Cushion = 20ms;
// On a sound card that buffers more than this, only this much of its buffer
// counts toward the cushion; the rest would drain away before the next file.
constexpr auto CardShare = 10ms;

// Silence ahead of a sound that starts from rest; see play().
constexpr auto LeadIn = 20ms;

// A server that stops answering may hold a call up this much beyond the
// length of its sound, and no more.
constexpr auto PlaySlack = 900ms;

Clock::duration lengthOf(size_t bytes, const pa_sample_spec& format) {
    return std::chrono::microseconds(pa_bytes_to_usec(bytes, &format));
}

} // namespace

bool SoundPacing::play(const std::vector<int16_t>& samples, int rate, int channels) {
    if (samples.empty() || rate <= 0 || channels <= 0 ||
        channels > static_cast<int>(PA_CHANNELS_MAX))
        return false;
    pa_sample_spec format{};
    format.format = PA_SAMPLE_S16NE;
    format.rate = static_cast<uint32_t>(rate);
    format.channels = static_cast<uint8_t>(channels);
    if (!pa_sample_spec_valid(&format))
        return false;
    const auto* data = reinterpret_cast<const uint8_t*>(samples.data());
    const size_t bytes = samples.size() * sizeof(int16_t);
    const Clock::time_point deadline = Clock::now() + lengthOf(bytes, format) + LeadIn + PlaySlack;
    server_.refresh();
    if (server_.streamDiffers(format)) {
        // The sound before keeps its place: it ends before the new stream
        // starts.
        finish();
        server_.closeStream();
    }
    if (!server_.openFor(format, deadline))
        return false;
    // A stream that starts from rest makes the server rewind the sink to
    // mix it in early, and the first moment of what is written can be
    // lost on the way; a moment of silence ahead of the sound takes that
    // loss instead.
    if (!server_.unfinished() || Clock::now() >= queuedUntil_) {
        const std::vector<uint8_t> silence(pa_usec_to_bytes(
            std::chrono::duration_cast<std::chrono::microseconds>(LeadIn).count(), &format));
        if (!write(silence.data(), silence.size(), deadline))
            return false;
    }
    if (!write(data, bytes, deadline))
        return false;
    // A file shorter than the prebuffer would wait for the next one; the
    // whole of it is in the server now, so it may start.
    server_.trigger();
    waitForCushion(deadline);
    return true;
}

void SoundPacing::finish() {
    if (!server_.hasStream() || !server_.unfinished())
        return;
    const Clock::time_point deadline = std::max(Clock::now(), queuedUntil_) + PlaySlack;
    if (!server_.drain(deadline))
        return;
    // The drain ends as the card takes the last samples; they are heard
    // once the card's own buffer has run out.
    const pa_timing_info* timing = server_.freshTiming(deadline);
    if (!timing)
        return;
    server_.idleUntil(
        std::min(deadline, Clock::now() + std::chrono::microseconds(timing->sink_usec)));
    if (server_.broken()) {
        server_.fail(SoundServer::Failure::Lost);
        return;
    }
    server_.rest();
}

// Writes as the server asks for data, keeping count of when it will all
// have been heard.
bool SoundPacing::write(const uint8_t* data, size_t left, Clock::time_point deadline) {
    while (left > 0) {
        const std::optional<size_t> n = server_.writeSome(data, left, deadline);
        if (!n)
            return false;
        queuedUntil_ = std::max(queuedUntil_, Clock::now()) + lengthOf(*n, server_.format());
        data += *n;
        left -= *n;
    }
    return true;
}

// Waits until no more than the cushion is left to be heard.
void SoundPacing::waitForCushion(Clock::time_point deadline) {
    for (;;) {
        const pa_timing_info* timing = server_.freshTiming(deadline);
        if (!timing)
            return;
        const int64_t buffered = std::max<int64_t>(0, timing->write_index - timing->read_index);
        const auto queued =
            lengthOf(static_cast<size_t>(buffered), server_.format()) +
            std::min<Clock::duration>(std::chrono::microseconds(timing->sink_usec), CardShare);
        if (queued <= Cushion) {
            queuedUntil_ = Clock::now() + queued;
            return;
        }
        if (Clock::now() >= deadline) {
            server_.fail(SoundServer::Failure::Hung);
            return;
        }
        server_.idleUntil(std::min(deadline, Clock::now() + (queued - Cushion)));
    }
}
