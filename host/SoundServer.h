// The wave player's one connection to the desktop's sound server and its one
// playback stream, driven on the calling thread. Every wait has a deadline;
// a server that misses one is dropped and left alone for a while, so that a
// missing or stuck server costs the window nothing. What is written when,
// and how long a play waits, is the pacing's (SoundPacing.h).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/operation.h>
#include <pulse/sample.h>
#include <pulse/stream.h>

class SoundServer {
  public:
    using Clock = std::chrono::steady_clock;

    // Why the connection was dropped, which decides when it is tried again.
    enum class Failure { Lost, Refused, Hung };

    SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer();

    // False while the server is being left alone after a failure, so that a
    // call can return before decoding anything.
    bool mayPlay() const { return loop_ && (context_ || Clock::now() >= retryAt_); }

    // Handles whatever the server has sent, and drops a connection that has
    // broken meanwhile.
    void refresh();
    // A stream is open in another format than this one.
    bool streamDiffers(const pa_sample_spec& format) const;
    // A ready stream in the format, reached within the deadline.
    bool openFor(const pa_sample_spec& format, Clock::time_point deadline);

    // Waits for room in the stream and writes as much of the data as it
    // takes, uncorking it once the first part is in; how much was written,
    // nothing when the stream failed.
    std::optional<size_t> writeSome(const uint8_t* data, size_t left, Clock::time_point deadline);
    // Lets the stream start with less than its prebuffer.
    void trigger();
    // Waits until the server has taken everything written.
    bool drain(Clock::time_point deadline);
    // The stream's timing as the server has it now.
    const pa_timing_info* freshTiming(Clock::time_point deadline);
    // Corks the stream, which lets the sound card sleep while the window is
    // quiet; what was written is finished.
    void rest();
    // Keeps the connection served until the time, without blocking past it.
    void idleUntil(Clock::time_point until);

    bool hasStream() const { return stream_ != nullptr; }
    // Written to since it opened or last rested.
    bool unfinished() const { return unfinished_; }
    const pa_sample_spec& format() const { return format_; }
    bool broken() const;
    void closeStream();
    void fail(Failure failure);

  private:
    bool openConnection();
    bool openStream(const pa_sample_spec& format);
    bool finishOperation(pa_operation* op, Clock::time_point deadline);
    bool gaveUp();
    void dropConnection();
    template <typename Done> bool waitUntil(Done done, Clock::time_point deadline);
    void step(Clock::duration limit);

    pa_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    pa_sample_spec format_{};
    // The stream is corked when it was opened or last rested.
    bool corked_ = false;
    bool unfinished_ = false;
    // The connection has had a ready stream; until then a slow server is
    // only late, not lost.
    bool established_ = false;
    Clock::time_point openDeadline_{};
    // The server stopped answering last time; new attempts are kept short.
    bool suspect_ = false;
    bool lostOnce_ = false;
    Clock::time_point retryAt_{};
};
