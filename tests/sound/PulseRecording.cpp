#include "tests/sound/PulseRecording.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>
#include <utility>

#include <sndfile.h>

#include "host/WavePlayer.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// Above anything but a tone: the sink's silence is exact zeros.
constexpr int LoudLevel = 1000;
// A quiet run this long inside a tone can only be a gap between sounds: a
// tone at half swing stays under the loud level for a sample or two at
// each zero crossing.
constexpr int SilenceSamples = 6;
// A pitch is taken within this share of the asked one; the test pitches lie
// a quarter apart.
constexpr double PitchTolerance = 0.11;
// Fewer periods than this in a row are a seam between two tones.
constexpr int MinPeriods = 3;

} // namespace

std::optional<PulseServer> PulseServer::fromEnvironment() {
    const char* dir = std::getenv("PENNYROW_PULSE_DIR");
    const char* pid = std::getenv("PENNYROW_PULSE_PID");
    if (dir == nullptr)
        return std::nullopt;
    return PulseServer{dir, pid != nullptr ? static_cast<pid_t>(std::atol(pid)) : 0};
}

MonitorRecording::MonitorRecording(const PulseServer& server, const std::string& name,
                                   int latencyMs)
    : path_(server.dir + "/recorded-" + name + ".wav") {
    const std::string rate = "--rate=" + std::to_string(RecordRate);
    const std::string latency = "--latency-msec=" + std::to_string(latencyMs);
    const char* args[] = {"parecord",          "--device=test.monitor", rate.c_str(),
                          "--channels=1",      "--format=s16le",        latency.c_str(),
                          "--file-format=wav", path_.c_str(),           nullptr};
    launched_ = std::chrono::steady_clock::now();
    if (posix_spawnp(&pid_, "parecord", nullptr, nullptr, const_cast<char**>(args), environ) != 0) {
        pid_ = -1;
        return;
    }
    // The wrapper stops whatever a failed test leaves running.
    std::ofstream(server.dir + "/recorders", std::ios::app) << pid_ << "\n";
    // The recorder is live once its file grows past the header: a tenth of
    // a second of the sink's silence.
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < giveUp) {
        std::error_code error;
        if (std::filesystem::file_size(path_, error) > 44 + RecordRate / 5 && !error) {
            began_ = true;
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
}

MonitorRecording::~MonitorRecording() {
    stop();
}

std::vector<int16_t> MonitorRecording::stop() {
    if (pid_ <= 0)
        return {};
    // Everything played so far is in the file once it holds as much as has
    // passed since the recorder was started, and a little more: the null
    // sink renders in real time and its monitor records silence too. A busy
    // machine only makes the recorder late, so this waits for it rather
    // than for a fixed time.
    const auto now = std::chrono::steady_clock::now();
    const double wanted = std::chrono::duration<double>(now - launched_).count() + 0.050;
    const auto bytes = static_cast<std::uintmax_t>(44 + wanted * RecordRate * 2);
    const auto giveUp = now + 10s;
    while (std::chrono::steady_clock::now() < giveUp) {
        std::error_code error;
        if (std::filesystem::file_size(path_, error) >= bytes && !error)
            break;
        std::this_thread::sleep_for(5ms);
    }
    kill(pid_, SIGINT);
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 300 && !ended; ++i) {
        ended = waitpid(pid_, &status, WNOHANG) == pid_;
        if (!ended)
            std::this_thread::sleep_for(10ms);
    }
    if (!ended) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    const auto sound = DecodeWaveFile(path_);
    if (!sound || sound->rate != RecordRate || sound->channels != 1)
        return {};
    return sound->samples;
}

void WriteTone(const std::string& path, int rate, int channels, double hertz, double seconds,
               double level) {
    const auto frames = static_cast<size_t>(std::lround(seconds * rate));
    std::vector<short> samples(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        const double x =
            level * std::cos(2 * std::numbers::pi * hertz * static_cast<double>(i) / rate);
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<size_t>(channels) + static_cast<size_t>(c)] =
                static_cast<short>(std::lround(32767 * x));
    }
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return;
    sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
}

std::vector<HeardTone> HeardTones(const std::vector<int16_t>& samples,
                                  const std::vector<double>& hertz, double bridge) {
    // Each period from one rising zero crossing to the next, placed between
    // samples, gives a pitch; runs of periods of the same pitch are a tone.
    std::vector<double> crossings;
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double a = samples[i - 1];
            const double b = samples[i];
            crossings.push_back(static_cast<double>(i - 1) + a / (a - b));
        }
    struct Run {
        int tone;
        double start, stop;
        int periods;
    };
    std::vector<Run> runs;
    for (size_t k = 1; k < crossings.size(); ++k) {
        const auto from = static_cast<size_t>(crossings[k - 1]);
        const auto to = static_cast<size_t>(crossings[k]) + 1;
        int top = 0;
        for (size_t i = from; i <= to && i < samples.size(); ++i)
            top = std::max(top, std::abs(static_cast<int>(samples[i])));
        const double pitch = RecordRate / (crossings[k] - crossings[k - 1]);
        int tone = -1;
        for (size_t t = 0; t < hertz.size() && top > LoudLevel; ++t)
            if (std::abs(pitch / hertz[t] - 1) < PitchTolerance)
                tone = static_cast<int>(t);
        if (tone < 0)
            continue;
        if (!runs.empty() && runs.back().tone == tone &&
            crossings[k - 1] - runs.back().stop < 0.5 + bridge * RecordRate)
            runs.back() = {tone, runs.back().start, crossings[k], runs.back().periods + 1};
        else
            runs.push_back({tone, crossings[k - 1], crossings[k], 1});
    }
    std::vector<HeardTone> heard;
    for (const Run& r : runs)
        if (r.periods >= MinPeriods)
            heard.push_back({r.tone, r.start / RecordRate, r.stop / RecordRate});
    return heard;
}

SoundSpan SpanOfSound(const std::vector<int16_t>& samples, int rate) {
    auto loud = [&](size_t i) { return std::abs(static_cast<int>(samples[i])) > LoudLevel; };
    SoundSpan span;
    size_t first = 0;
    while (first < samples.size() && !loud(first))
        ++first;
    if (first == samples.size())
        return span;
    size_t last = samples.size() - 1;
    while (!loud(last))
        --last;
    size_t quietSince = first;
    for (size_t i = first; i <= last; ++i) {
        if (!loud(i))
            continue;
        if (i - quietSince > SilenceSamples)
            span.silences.push_back({static_cast<double>(quietSince + 1) / rate,
                                     static_cast<double>(i - quietSince - 1) / rate});
        quietSince = i;
    }
    span.start = static_cast<double>(first) / rate;
    span.stop = static_cast<double>(last + 1) / rate;
    return span;
}

namespace {

// The second field of a schedstat file: nanoseconds spent ready to run on
// a run queue.
double waitedIn(const std::filesystem::path& schedstat) {
    std::ifstream in(schedstat);
    unsigned long long running = 0, waiting = 0;
    if (!(in >> running >> waiting))
        return 0;
    return static_cast<double>(waiting) / 1e9;
}

// Every thread of the process, as it stands now; a thread that has ended
// takes its share with it, which only makes the allowance smaller.
double processWaited(pid_t pid) {
    std::error_code error;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    double sum = 0;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error))
        sum += waitedIn(task.path() / "schedstat");
    return sum;
}

double allWaited(const std::vector<pid_t>& pids) {
    double sum = 0;
    for (pid_t pid : pids)
        if (pid > 0)
            sum += processWaited(pid);
    return sum;
}

} // namespace

CpuWait::CpuWait(std::vector<pid_t> pids) : pids_(std::move(pids)), start_(allWaited(pids_)) {}

double CpuWait::seconds() const {
    return std::max(0.0, allWaited(pids_) - start_);
}

double ThreadCpuWait() {
    return waitedIn("/proc/thread-self/schedstat");
}
