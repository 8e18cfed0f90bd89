// Figures for the wave player, run through with-pulse.sh:
//   with-pulse.sh sound_bench [FILES]        back-to-back files on a live server
//   with-pulse.sh --no-server sound_bench    the cost of a call with no server
// Prints the time each file adds beyond its own length, the silences heard
// between files, and what a call costs with no server.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "host/WavePlayer.h"
#include "tests/sound/PulseRecording.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its own copy to sort, so the caller's list keeps its order and calls.front() is still the
// first call. An even count gives the upper of the two middle values: of 4 values, the third
// smallest.
double median(std::vector<double> xs) {
    if (xs.empty())
        return 0;
    std::sort(xs.begin(), xs.end());
    return xs[xs.size() / 2];
}

// Plays count files in one run and sets three measures against their summed length: the time until
// the last play returned, the time until the finish returned, and the span heard in the recording.
// The count must be at least 2, which main sees to, so that there is a seam to measure.
int backToBack(const PulseServer& server, int count) {
    const std::vector<double> pitches = {600, 750, 940, 1170, 1460, 1830, 2290, 2860};
    const std::vector<double> lengths = {0.040, 0.065, 0.090, 0.120, 0.055, 0.075, 0.100};
    std::vector<std::string> files;
    double total = 0;
    for (int i = 0; i < count; ++i) {
        // Seven lengths cycle against eight pitches, so neighbours always differ in pitch and a
        // pairing comes back only after 56 files. The default 40 files add up to 3.095 s.
        const double seconds = lengths[static_cast<size_t>(i) % lengths.size()];
        files.push_back(server.dir + "/bench" + std::to_string(i) + ".wav");
        WriteTone(files.back(), RecordRate, 1, pitches[static_cast<size_t>(i) % pitches.size()],
                  seconds);
        total += seconds;
    }
    // Played before the recorder starts, so that setting up the connection is timed apart from the
    // run. The finish keeps this tone out of the recording.
    const std::string warm = server.dir + "/warm.wav";
    WriteTone(warm, RecordRate, 1, 440, 0.050);
    auto start = Clock::now();
    PlayWaveFile(warm);
    const double firstCall = millisSince(start);
    FinishSound();

    MonitorRecording recording(server, "bench");
    if (!recording.recording()) {
        std::fprintf(stderr, "the recorder did not start\n");
        return 1;
    }
    std::vector<double> calls;
    start = Clock::now();
    for (const std::string& file : files) {
        const auto call = Clock::now();
        PlayWaveFile(file);
        calls.push_back(millisSince(call));
    }
    const double played = millisSince(start);
    FinishSound();
    // Taken before stop(), which itself waits for the recorder's file to fill and would add to the
    // figure.
    const double finished = millisSince(start);
    const std::vector<int16_t> heard = recording.stop();
    const SoundSpan span = SpanOfSound(heard);

    // One entry a seam; those beyond the silences found stay 0, so the median counts seams without
    // a gap. With 39 seams and 10 silences, the median is 0.
    std::vector<double> gaps(static_cast<size_t>(count - 1), 0.0);
    for (size_t i = 0; i < span.silences.size() && i < gaps.size(); ++i)
        gaps[i] = span.silences[i].length * 1000;
    const double silent = std::accumulate(gaps.begin(), gaps.end(), 0.0);
    const double sum = total * 1000;
    std::printf("files: %d, %.1f ms of sound\n", count, sum);
    std::printf("first call (connect, stream, 50 ms file): %.1f ms\n", firstCall);
    std::printf("plays returned after %.1f ms: %+.2f ms a file\n", played, (played - sum) / count);
    std::printf("with the finish after %.1f ms: %+.2f ms a file\n", finished,
                (finished - sum) / count);
    std::printf("each play returned %.1f ms (median) before its file's length was up\n",
                median([&] {
                    std::vector<double> early;
                    // The index into lengths must follow the same cycle as the loop that wrote the
                    // files. A 40 ms file whose call took 25 ms gives 15; a call that outlasts its
                    // file gives a negative value.
                    for (int i = 0; i < count; ++i)
                        early.push_back(lengths[static_cast<size_t>(i) % lengths.size()] * 1000 -
                                        calls[static_cast<size_t>(i)]);
                    return early;
                }()));
    std::printf("heard: span %.1f ms, %+.2f ms beyond the files' length\n", span.length() * 1000,
                span.length() * 1000 - sum);
    std::printf("silences between files: %zu of %d seams, median %.2f ms, longest %.2f ms, "
                "all together %.2f ms\n",
                span.silences.size(), count - 1, median(gaps),
                gaps.empty() ? 0.0 : *std::max_element(gaps.begin(), gaps.end()), silent);
    return 0;
}

int withoutServer(const PulseServer& server) {
    const std::string path = server.dir + "/quiet.wav";
    WriteTone(path, RecordRate, 1, 440, 0.100);
    std::vector<double> calls;
    const auto start = Clock::now();
    // Calls repeat for four seconds, so that a later slow one shows up as the slowest and not only
    // the first.
    while (millisSince(start) < 4000) {
        const auto call = Clock::now();
        PlayWaveFile(path);
        calls.push_back(millisSince(call));
    }
    const double finish = [] {
        const auto call = Clock::now();
        FinishSound();
        return millisSince(call);
    }();
    std::printf("no server: %zu calls in 4 s; first %.3f ms, median %.4f ms, slowest %.3f ms; "
                "finish %.4f ms\n",
                calls.size(), calls.front(), median(calls),
                *std::max_element(calls.begin(), calls.end()), finish);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto server = PulseServer::fromEnvironment();
    if (!server) {
        std::fprintf(stderr, "run through with-pulse.sh\n");
        return 2;
    }
    // Asks for the variable itself, since fromEnvironment() turns a missing process id into 0 and
    // still returns a server.
    if (std::getenv("PENNYROW_PULSE_PID") == nullptr)
        return withoutServer(*server);
    // Text that is no number reads as 0 and is raised to 2, as is any smaller count.
    return backToBack(*server, argc > 1 ? std::max(2, std::atoi(argv[1])) : 40);
}
