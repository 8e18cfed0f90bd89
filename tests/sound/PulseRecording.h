// What the tests and the benchmark that run against a private sound server
// share: the server that with-pulse.sh started, a recording of its null
// sink, test tones, and the reading of a recording back into the tones
// heard, in order, with their lengths and the silences between them.
#pragma once

#include <sys/types.h>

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

// Records what the null sink plays, from construction until stop().
class MonitorRecording {
  public:
    MonitorRecording(const PulseServer& server, const std::string& name);
    MonitorRecording(const MonitorRecording&) = delete;
    MonitorRecording& operator=(const MonitorRecording&) = delete;
    ~MonitorRecording();

    // False when the recorder could not be started or never began to write.
    bool recording() const { return pid_ > 0 && began_; }
    // Ends the recording and returns its samples; empty when it failed.
    std::vector<int16_t> stop();

  private:
    std::string path_;
    pid_t pid_ = -1;
    bool began_ = false;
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
std::vector<HeardTone> HeardTones(const std::vector<int16_t>& samples,
                                  const std::vector<double>& hertz);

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
