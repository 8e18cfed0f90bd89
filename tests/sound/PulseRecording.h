// What the tests and the benchmark that run against a private sound server
// share: the server that with-pulse.sh started, a recording of its null
// sink, test tones, and the reading of a recording back into the tones
// heard, in order, with their lengths and the silences between them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Every recording is mono at this rate, the null sink's own.
constexpr int RecordRate = 44100;

struct PulseServer {
    std::string dir; // a scratch folder that goes away with the server
    pid_t pid = 0;   // none when the wrapper runs without a server

    // The server with-pulse.sh started, from the environment it set.
    static std::optional<PulseServer> fromEnvironment();
};

// Records what the null sink plays, from construction until stop(). The
// recorder asks for `latencyMs`, which the sink then keeps to: a short one
// keeps it rendering only a moment ahead, a long one leaves it as idle as
// nothing playing does.
class MonitorRecording {
  public:
    MonitorRecording(const PulseServer& server, const std::string& name, int latencyMs = 10);
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;
    ~MonitorRecording();

    // False when the recorder could not be started or never began to write.
    bool recording() const { return pid_ > 0 && began_; }
    // Ends the recording, once it has taken in all that was played, and
    // returns its samples; empty when it failed.
    std::vector<int16_t> stop();

  private:
    std::string path_;
    pid_t pid_ = -1;
    bool began_ = false;
    std::chrono::steady_clock::time_point launched_{};
};

// A tone of constant level that starts at full swing, so that a lost onset
// shows in the recording to the sample.
void WriteTone(const std::string& path, int rate, int channels, double hertz, double seconds,
               double level = 0.5);

// One stretch of the recording that carries one of the expected pitches.
struct HeardTone {
    int tone;           // index into the pitches asked for
    double start, stop; // seconds from the start of the recording
};

// The pitches heard, in order; a stretch too short to be a tone is left out.
// Two stretches of the same pitch with less than `bridge` seconds of
// something else between them are one tone with a hole in it.
std::vector<HeardTone> HeardTones(const std::vector<int16_t>& samples,
                                  const std::vector<double>& hertz, double bridge = 0);

// The span from the first to the last loud sample and the silences inside
// it, in seconds.
struct SoundSpan {
    struct Silence {
        double start, length;
    };
    double start = 0, stop = 0;
    std::vector<Silence> silences;
    double length() const { return stop - start; }
};
SoundSpan SpanOfSound(const std::vector<int16_t>& samples, int rate = RecordRate);

// How long the threads of some processes have waited for a CPU while they
// were ready to run, from the kernel's scheduler statistics, since the
// object was made. On a busy machine a sound can be late only by that much:
// the player's thread or the server's waiting their turn, which is the
// machine's doing and not the player's. Zero where the kernel keeps no such
// statistics, so that the bounds stay those of a quiet machine.
class CpuWait {
  public:
    explicit CpuWait(std::vector<pid_t> pids);
    double seconds() const;

  private:
    std::vector<pid_t> pids_;
    double start_ = 0;
};

// The same for the calling thread alone: the part of a call's time that it
// spent waiting for a CPU, when read before and after the call.
double ThreadCpuWait();
