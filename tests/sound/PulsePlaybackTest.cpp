// The wave player against a real sound server, run by with-pulse.sh: a
// private server with a null sink whose monitor is recorded and read back.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/WavePlayer.h"
#include "tests/BuildPaths.h"
#include "tests/sound/PulseRecording.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string ErrWav = std::string(WaveDir) + "/err.wav";

// Pitches a quarter apart, so that each file is told from its neighbours.
const std::vector<double> Pitches = {600, 750, 940, 1170, 1460, 1830, 2290, 2860};

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The first loud sample at or after the time: for a test tone that starts
// at full swing, itself near full swing unless the onset was lost.
int firstLoudAfter(const std::vector<int16_t>& heard, double seconds) {
    for (auto i = static_cast<size_t>(std::max(0.0, seconds) * RecordRate); i < heard.size(); ++i)
        if (std::abs(heard[i]) > 1000)
            return heard[i];
    return 0;
}

class LiveServer : public testing::Test {
  protected:
    void SetUp() override {
        const auto found = PulseServer::fromEnvironment();
        ASSERT_TRUE(found) << "run through with-pulse.sh";
        server = *found;
    }

    std::string tone(const std::string& name, double hertz, double seconds, int rate = RecordRate,
                     int channels = 1) {
        const std::string path = server.dir + "/" + name + ".wav";
        WriteTone(path, rate, channels, hertz, seconds);
        return path;
    }

    // One recording of the sink while `play` ran, and how long the player's
    // thread and the server waited for a CPU meanwhile (see CpuWait).
    struct Take {
        std::vector<int16_t> heard;
        double stalled = 0;
    };

    // Records `play`. A try in which the machine kept the player or the
    // server waiting for a CPU longer than MaxStall proves nothing either
    // way (past that the sound server itself drops and repeats what it
    // renders), so it is made again, up to Tries times; nothing when every
    // try was stalled so. A try within it is held to the test's bounds, with
    // the stall it measured as the only allowance.
    std::optional<Take> take(const std::string& name, const std::function<void()>& play,
                             int recorderLatencyMs = 10) {
        for (int i = 0; i < Tries; ++i) {
            MonitorRecording recording(server, name + std::to_string(i), recorderLatencyMs);
            if (!recording.recording())
                return Take{};
            const CpuWait waited({getpid(), server.pid});
            play();
            Take t{recording.stop(), waited.seconds()};
            leastStall_ = i == 0 ? t.stalled : std::min(leastStall_, t.stalled);
            if (t.stalled <= MaxStall)
                return t;
        }
        return std::nullopt;
    }
    // Why take() gave up, for the skip.
    std::string stalledEveryTry() const {
        return "the machine kept the player or the sound server waiting for a CPU at least " +
               std::to_string(static_cast<int>(leastStall_ * 1000)) + " ms in each of " +
               std::to_string(Tries) + " tries";
    }

    static constexpr double MaxStall = 0.100;
    static constexpr int Tries = 10;

    PulseServer server;

  private:
    double leastStall_ = 0;
};

TEST_F(LiveServer, FilesBackToBackAreHeardWholeInOrderWithoutGaps) {
    // A readback's worth of short files of different lengths; a pitch comes
    // back only after another, so that every file is its own stretch.
    struct Part {
        int pitch;
        double seconds;
    };
    const std::vector<Part> parts = {
        {0, 0.120}, {3, 0.045}, {6, 0.200}, {1, 0.030}, {7, 0.090}, {2, 0.060}, {5, 0.150},
        {4, 0.035}, {0, 0.075}, {6, 0.110}, {3, 0.025}, {1, 0.180}, {7, 0.050}, {5, 0.065},
    };
    std::vector<std::string> files;
    for (size_t i = 0; i < parts.size(); ++i)
        files.push_back(
            tone("part" + std::to_string(i), Pitches[parts[i].pitch], parts[i].seconds));
    const double total = std::accumulate(parts.begin(), parts.end(), 0.0,
                                         [](double sum, const Part& p) { return sum + p.seconds; });

    const auto played = take("sequence", [&] {
        for (const std::string& file : files)
            PlayWaveFile(file);
        FinishSound();
    });
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    const std::vector<int16_t>& heard = played->heard;
    ASSERT_FALSE(heard.empty());

    // A player or server kept waiting for a CPU may leave a hole of that
    // length, in a file or between two; nothing else may.
    const double slack = played->stalled;
    const std::vector<HeardTone> tones = HeardTones(heard, Pitches, slack);
    ASSERT_EQ(tones.size(), parts.size()) << "stalled " << slack * 1000 << " ms";
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(tones[i].tone, parts[i].pitch) << "file " << i;
        // A tone is measured between zero crossings, so up to a period
        // short at either end; anything more is a lost onset or tail.
        const double period = 1 / Pitches[parts[i].pitch];
        const double length = tones[i].stop - tones[i].start;
        EXPECT_GE(length, parts[i].seconds - 2 * period - 0.001) << "file " << i;
        EXPECT_LE(length, parts[i].seconds + 0.001 + slack) << "file " << i;
    }
    // From the first sample of the first file to the last of the last:
    // nothing lost, and nearly nothing between the files.
    const SoundSpan span = SpanOfSound(heard);
    EXPECT_GE(span.length(), total - 0.0005);
    EXPECT_GT(firstLoudAfter(heard, 0), 16000) << "the first file lost its onset";
    EXPECT_LE(span.length(), total + 0.002 * static_cast<double>(parts.size()) + 0.030 + slack)
        << "stalled " << slack * 1000 << " ms";
}

TEST_F(LiveServer, TwoErrorSoundsInARowAreBothHeardInFull) {
    const auto err = DecodeWaveFile(ErrWav);
    ASSERT_TRUE(err);
    const double errSeconds = static_cast<double>(err->frames()) / err->rate;

    std::vector<double> took;
    const auto played = take("errors", [&] {
        took.clear();
        for (int i = 0; i < 2; ++i) {
            const auto start = Clock::now();
            PlayWaveFile(ErrWav);
            FinishSound();
            took.push_back(secondsSince(start));
        }
    });
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    // Nothing is queued now: a further finish has nothing to wait for.
    const double waitedBefore = ThreadCpuWait();
    const auto start = Clock::now();
    FinishSound();
    EXPECT_LT(secondsSince(start) - (ThreadCpuWait() - waitedBefore), 0.050);
    const std::vector<int16_t>& heard = played->heard;
    ASSERT_FALSE(heard.empty());
    const double slack = played->stalled;

    // Each play ends once its sound has been heard to the end.
    for (double t : took)
        EXPECT_GE(t, errSeconds - 0.010);
    // The recording splits into two buzzes, each as long as the loud part
    // of the file itself, at its longest silence after the first buzz could
    // have ended: nothing of a sound is lost, so a hole that a stall left
    // inside the first is no end of it.
    const double loudInFile = SpanOfSound(err->samples, err->rate).length();
    const SoundSpan all = SpanOfSound(heard);
    std::vector<SoundSpan::Silence> between;
    std::copy_if(all.silences.begin(), all.silences.end(), std::back_inserter(between),
                 [&](const auto& s) { return s.start - all.start >= loudInFile - 0.003; });
    ASSERT_FALSE(between.empty()) << "the two buzzes ran into one";
    const auto gap =
        *std::max_element(between.begin(), between.end(),
                          [](const auto& x, const auto& y) { return x.length < y.length; });
    const double first = gap.start - all.start;
    const double second = all.stop - (gap.start + gap.length);
    EXPECT_LE(first, loudInFile + 0.003 + slack) << "stalled " << slack * 1000 << " ms";
    EXPECT_GE(second, loudInFile - 0.003);
    EXPECT_LE(second, loudInFile + 0.003 + slack) << "stalled " << slack * 1000 << " ms";
}

TEST_F(LiveServer, SoundsOfDifferentFormatsFollowEachOtherWhole) {
    struct Part {
        int pitch;
        double seconds;
        int rate;
        int channels;
    };
    const std::vector<Part> parts = {
        {0, 0.100, RecordRate, 1}, {3, 0.080, 48000, 2},      {6, 0.090, 22050, 1},
        {1, 0.070, 22050, 1},      {7, 0.060, RecordRate, 2},
    };
    std::vector<std::string> files;
    for (size_t i = 0; i < parts.size(); ++i)
        files.push_back(tone("format" + std::to_string(i), Pitches[parts[i].pitch],
                             parts[i].seconds, parts[i].rate, parts[i].channels));
    const auto played = take("formats", [&] {
        for (const std::string& file : files)
            PlayWaveFile(file);
        // The beep is played whole, in its own format, after all of them.
        PlayBeepTone();
    });
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    const std::vector<int16_t>& heard = played->heard;
    ASSERT_FALSE(heard.empty());

    std::vector<double> pitches = Pitches;
    pitches.push_back(1320);
    const double slack = played->stalled;
    const std::vector<HeardTone> tones = HeardTones(heard, pitches, slack);
    ASSERT_EQ(tones.size(), parts.size() + 1) << "stalled " << slack * 1000 << " ms";
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(tones[i].tone, parts[i].pitch) << "file " << i;
        const double period = 1 / Pitches[parts[i].pitch];
        // A resampled onset may smear over a few samples.
        const double length = tones[i].stop - tones[i].start;
        EXPECT_GE(length, parts[i].seconds - 2 * period - 0.002) << "file " << i;
        EXPECT_LE(length, parts[i].seconds + 0.002 + slack) << "file " << i;
    }
    // Each new stream starts from rest; those at the recording's own rate
    // can be checked to the sample.
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].rate != RecordRate)
            continue;
        EXPECT_GT(firstLoudAfter(heard, i == 0 ? 0 : tones[i - 1].stop + 0.001), 16000)
            << "file " << i << " lost its onset";
    }
    EXPECT_EQ(tones.back().tone, static_cast<int>(Pitches.size()));
    // The beep fades in and out, so less of it counts as its pitch.
    EXPECT_GT(tones.back().stop - tones.back().start, 0.060);
}

TEST_F(LiveServer, AFileIsReadOnceAndPlayedFromMemoryAfterwards) {
    const std::string other = tone("between", Pitches[5], 0.050);
    const auto played = take("once", [&] {
        const std::string path = tone("once", Pitches[2], 0.150);
        PlayWaveFile(path);
        fs::remove(path);
        PlayWaveFile(other);
        PlayWaveFile(path);
        FinishSound();
    });
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    const std::vector<int16_t>& heard = played->heard;
    const double slack = played->stalled;
    const std::vector<HeardTone> tones = HeardTones(heard, Pitches, slack);
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].tone, 2);
    EXPECT_EQ(tones[1].tone, 5);
    EXPECT_EQ(tones[2].tone, 2);
    // Measured between zero crossings: up to a period short at its end, and
    // at its start, where it follows another pitch, up to two.
    const double period = 1 / Pitches[2];
    EXPECT_GE(tones[2].stop - tones[2].start, 0.150 - 3 * period - 0.001);
    EXPECT_LE(tones[2].stop - tones[2].start, 0.150 + 0.003 + slack);
}

TEST_F(LiveServer, MissingFilesArePassedOverAtOnce) {
    const std::string a = tone("before", Pitches[0], 0.060);
    const std::string b = tone("after", Pitches[4], 0.060);
    const auto played = take("missing", [&] {
        PlayWaveFile(a);
        const double waitedBefore = ThreadCpuWait();
        const auto start = Clock::now();
        PlayWaveFile(server.dir + "/no such file.wav");
        PlayWaveFile(server.dir);
        EXPECT_LT(secondsSince(start) - (ThreadCpuWait() - waitedBefore), 0.050);
        PlayWaveFile(b);
        FinishSound();
    });
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    const std::vector<int16_t>& heard = played->heard;
    const double slack = played->stalled;
    EXPECT_GT(firstLoudAfter(heard, 0), 16000) << "the first file lost its onset";
    const std::vector<HeardTone> tones = HeardTones(heard, Pitches, slack);
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_EQ(tones[0].tone, 0);
    EXPECT_EQ(tones[1].tone, 4);
    // The missing files leave no hole between the two.
    EXPECT_GE(tones[1].start - tones[0].stop, -0.004);
    EXPECT_LE(tones[1].start - tones[0].stop, 0.004 + slack) << "stalled " << slack * 1000 << " ms";
}

// A sink that nothing has played on yet, as with-pulse.sh --idle-sink starts
// it: it has rendered far ahead, and a new stream is heard only once that
// has passed, as a sink waking from suspend or a Bluetooth one is late to
// start. A readback's first word, the first sound of the session, is heard
// whole, and every play says it was heard.
using IdleSink = LiveServer;

TEST_F(IdleSink, TheFirstWordOfAReadbackIsHeard) {
    const std::vector<std::string> words = {tone("one", Pitches[0], 0.150),
                                            tone("two", Pitches[3], 0.150),
                                            tone("three", Pitches[6], 0.150)};
    std::vector<Played> said;
    // The recorder keeps to a long latency, so as not to wake the sink.
    const auto played = take(
        "idle",
        [&] {
            said.clear();
            for (const std::string& word : words)
                said.push_back(PlayWaveFile(word));
            FinishSound();
        },
        2000);
    if (!played)
        GTEST_SKIP() << stalledEveryTry();
    EXPECT_EQ(said, std::vector<Played>(3, Played::Heard));
    const std::vector<HeardTone> tones = HeardTones(played->heard, Pitches, played->stalled);
    ASSERT_EQ(tones.size(), 3u) << "every word, the first among them";
    EXPECT_EQ(tones[0].tone, 0);
    EXPECT_EQ(tones[1].tone, 3);
    EXPECT_EQ(tones[2].tone, 6);
    EXPECT_GE(tones[0].stop - tones[0].start, 0.150 - 2 / Pitches[0] - 0.001);
}

// The server stops answering in the middle of the program's life.
using FrozenServer = LiveServer;

TEST_F(FrozenServer, HoldsUpOneCallAndThenNone) {
    const double length = 0.200;
    const std::string path = tone("frozen", Pitches[3], length);
    PlayWaveFile(path);
    FinishSound();

    // Each call's time less what it spent waiting for a CPU: the time it
    // held the window up on the server's account.
    auto timed = [](auto call) {
        const double waited = ThreadCpuWait();
        const auto start = Clock::now();
        call();
        return secondsSince(start) - (ThreadCpuWait() - waited);
    };
    ASSERT_EQ(kill(server.pid, SIGSTOP), 0);
    const double first = timed([&] {
        PlayWaveFile(path);
        FinishSound();
    });
    EXPECT_LT(first, length + 1.5) << "the first call gives up on the server";

    // Every later call, through two rounds of trying the server again,
    // returns at once.
    double slowest = 0;
    auto start = Clock::now();
    while (secondsSince(start) < 4.0) {
        slowest = std::max(slowest, timed([&] {
                               PlayWaveFile(path);
                               FinishSound();
                               PlayBeepTone();
                           }));
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_LT(slowest, 0.250);
    ASSERT_EQ(kill(server.pid, SIGCONT), 0);

    // Once the server answers again, sound comes back by itself.
    MonitorRecording recording(server, "thawed");
    ASSERT_TRUE(recording.recording());
    start = Clock::now();
    while (secondsSince(start) < 4.0) {
        PlayWaveFile(path);
        FinishSound();
        std::this_thread::sleep_for(100ms);
    }
    const std::vector<HeardTone> tones = HeardTones(recording.stop(), Pitches);
    EXPECT_FALSE(tones.empty());
    std::cout << "frozen server: first call " << first * 1000 << " ms, slowest later call "
              << slowest * 1000 << " ms, plays heard after it woke: " << tones.size() << "\n";
}

// No server at all: PULSE_SERVER names a socket nobody listens on.
TEST(NoServer, EveryCallReturnsAtOnce) {
    const auto server = PulseServer::fromEnvironment();
    ASSERT_TRUE(server) << "run through with-pulse.sh --no-server";
    const std::string path = server->dir + "/quiet.wav";
    WriteTone(path, RecordRate, 1, 440, 0.5);

    testing::internal::CaptureStderr();
    // Each call's time less what it spent waiting for a CPU, which a busy
    // machine decides.
    std::vector<double> times;
    const double loop = 3.5;
    const auto start = Clock::now();
    // Long enough to try the server again more than once.
    while (secondsSince(start) < loop) {
        const double waited = ThreadCpuWait();
        const auto call = Clock::now();
        PlayWaveFile(path);
        FinishSound();
        PlayBeepTone();
        times.push_back(secondsSince(call) - (ThreadCpuWait() - waited));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    const double spent = std::accumulate(times.begin(), times.end(), 0.0);
    std::sort(times.begin(), times.end());
    const double slowest = times.back();
    const double p99 = times[times.size() * 99 / 100];
    // Nearly every call returns at once; the odd retry of the server may
    // take longer, but never a stall of a sound's length.
    EXPECT_LT(p99, 0.005);
    EXPECT_LT(slowest, 0.250);
    // Calls that returned at once leave the loop nearly all of its time.
    EXPECT_GT(times.size(), 100u);
    EXPECT_LT(spent, loop / 10);
    std::cout << "no server: " << times.size() << " rounds, p99 " << p99 * 1000 << " ms, slowest "
              << slowest * 1000 << " ms\n";
}

} // namespace
