/*
 * Checks that sound files decode to exact 16-bit samples, that the built recordings and the
 * generated beep keep to their length, loudness and pitch, and that playing prints nothing even
 * when it cannot work. The decoding tests write their own input through libsndfile into a scratch
 * folder and read it back with DecodeWaveFile, so both ends of the comparison are known. The
 * recordings come from WaveDir and must have been built first. The loudness and pitch tests
 * measure samples directly and need no sound device, while the last test goes through the real
 * player with or without a server.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <sndfile.h>

#include "host/WavePlayer.h"
#include "tests/BuildPaths.h"

namespace {

namespace fs = std::filesystem;

const std::string ErrWav = std::string(WaveDir) + "/err.wav";

// The folder outlives the run, so a test may find its own file from last time; one that needs a
// path to be absent has to remove it first.
fs::path scratch(const std::string& name) {
    const fs::path dir = fs::path(testing::TempDir()) / "pennyrow_sound";
    fs::create_directories(dir);
    return dir / name;
}

// A ramp that differs from frame to frame and channel to channel, so that a
// swapped channel or a dropped frame shows up in the samples read back.
std::vector<short> ramp(int frames, int channels) {
    std::vector<short> out(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    // Values step by 37 from -10000 and wrap below 10000: sample 0 is -10000, sample 1 is -9963,
    // sample 541 is -9983. As 37 and 20000 share no factor, a value comes back only after 20000
    // samples, more than the largest case here writes (9600).
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<short>((static_cast<int>(i) * 37) % 20000 - 10000);
    return out;
}

void writeSound(const fs::path& path, int format, int rate, int channels,
                const std::vector<short>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // A failed ASSERT leaves only this helper, not the test that called it. With no handle to ask,
    // sf_strerror(nullptr) gives the reason the open failed.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // The count is in single samples, not frames, so the interleaved vector's size is right for
    // any number of channels. Closing completes the header, so it has to come before the file is
    // read back.
    sf_write_short(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

// Widened to int because -32768 has no positive counterpart in 16 bits. No samples give 0.
int peak(const SampledSound& sound) {
    int top = 0;
    for (int16_t x : sound.samples)
        top = std::max(top, std::abs(static_cast<int>(x)));
    return top;
}

// Share of the sound's energy that sits at one frequency (1 for a pure tone).
double shareAt(const SampledSound& sound, double hertz) {
    // Correlates the samples with a cosine and a sine at the one frequency, taking them as mono. A
    // tone of level A over n samples gives re² + im² near (A·n/2)² and energy near A²·n/2, so the
    // factor 2 / (n · energy) brings it to 1. Silence gives 0 instead of dividing by zero.
    const double w = 2 * std::numbers::pi * hertz / sound.rate;
    double re = 0, im = 0, energy = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const double x = sound.samples[i];
        re += x * std::cos(w * static_cast<double>(i));
        im -= x * std::sin(w * static_cast<double>(i));
        energy += x * x;
    }
    const double n = double(sound.samples.size());
    return energy > 0 ? 2 * (re * re + im * im) / (n * energy) : 0;
}

TEST(WaveDecode, ReadsEveryFormatAtItsOwnRateAndChannels) {
    struct {
        const char* name;
        int format;
        int rate;
        int channels;
        int frames;
    } cases[] = {
        {"pcm16_mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 5513},
        {"pcm16_stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000, 2, 4800},
        {"pcm24_mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 44100, 1, 1000},
        {"pcm16_six.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 44100, 6, 300},
        {"pcm16_mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16000, 1, 9000},
        {"pcm16_stereo.aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 8000, 2, 777},
        {"header_only.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 1, 0},
    };
    for (const auto& c : cases) {
        const fs::path path = scratch(c.name);
        const std::vector<short> written = ramp(c.frames, c.channels);
        writeSound(path, c.format, c.rate, c.channels, written);

        const auto sound = DecodeWaveFile(path);
        // The case with no frames has to pass here too: a valid header without samples is a sound
        // of length zero, not a failure.
        ASSERT_TRUE(sound) << c.name;
        EXPECT_EQ(sound->rate, c.rate) << c.name;
        EXPECT_EQ(sound->channels, c.channels) << c.name;
        EXPECT_EQ(sound->frames(), c.frames) << c.name;
        // With both ends given, equal also fails on a different length, not only on a different
        // sample.
        EXPECT_TRUE(std::equal(written.begin(), written.end(), sound->samples.begin(),
                               sound->samples.end()))
            << c.name;
    }
}

// The scale is 32768: 0.5 becomes 16384, while 1.0 would become 32768, one more than fits, and is
// held at 32767. -2.0 is held at -32768 and must not wrap round.
TEST(WaveDecode, FloatSamplesAreScaledAndClippedToSixteenBits) {
    struct {
        const char* name;
        float sample;
        int expected;
    } cases[] = {
        {"silence", 0.0f, 0},        {"half up", 0.5f, 16384},      {"half down", -0.5f, -16384},
        {"full scale", 1.0f, 32767}, {"over the top", 1.5f, 32767}, {"far below", -2.0f, -32768},
    };
    std::vector<float> samples;
    for (const auto& c : cases)
        samples.push_back(c.sample);
    const fs::path path = scratch("float.wav");
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    sf_write_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);

    const auto sound = DecodeWaveFile(path);
    ASSERT_TRUE(sound);
    // Stops the test on a wrong count, since the loop below indexes both by the same i.
    ASSERT_EQ(sound->samples.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(sound->samples[i], cases[i].expected) << cases[i].name;
}

TEST(WaveDecode, UnplayableFilesGiveNothingAndPlayQuietly) {
    enum Kind { Missing, File, Directory };
    struct {
        const char* name;
        Kind kind;
        // A std::string so that content may hold zero bytes; the cut-short header passes its
        // length of 16, as a plain literal would end at the first zero.
        std::string content;
    } cases[] = {
        {"missing", Missing, ""},
        {"empty", File, ""},
        {"garbage", File, std::string(4096, '\x5a') + "this is not a sound"},
        {"riff header cut short", File, std::string("RIFF$\0\0\0WAVEfmt ", 16)},
        {"tape text named like a wave", File, "12*3\n36\n"},
        {"directory", Directory, ""},
    };
    for (const auto& c : cases) {
        const fs::path path = scratch(std::string(c.name) + ".wav");
        // Clears what an earlier run left: the missing case needs nothing there, and a file cannot
        // be written over a directory.
        fs::remove_all(path);
        if (c.kind == File)
            std::ofstream(path, std::ios::binary) << c.content;
        else if (c.kind == Directory)
            fs::create_directory(path);
        EXPECT_FALSE(DecodeWaveFile(path)) << c.name;

        // Both streams are captured, so a message from a library underneath fails the case as
        // well.
        testing::internal::CaptureStderr();
        testing::internal::CaptureStdout();
        PlayWaveFile(path);
        const std::string out = testing::internal::GetCapturedStdout();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(out + err, "") << c.name;
    }
}

TEST(MadeWaves, ErrorSoundIsAShortLoudSixteenBitMonoWave) {
    SF_INFO info{};
    // Opened with libsndfile directly, because the stored format is to be checked and not just the
    // samples decoded from it.
    SNDFILE* file = sf_open(ErrWav.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << ErrWav;
    sf_close(file);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(info.channels, 1);

    const auto err = DecodeWaveFile(ErrWav);
    ASSERT_TRUE(err);
    const double seconds = double(err->frames()) / err->rate;
    EXPECT_GE(seconds, 0.2);
    EXPECT_LE(seconds, 0.3);
    EXPECT_GT(peak(*err), 16000);
    EXPECT_LT(peak(*err), 32767) << "clipped";
}

// The readback's words as the build copies them beside the program: each
// as loud as the others by its RMS level, so that no digit of a line stands
// out, and none peaking above -1 dBFS.
TEST(MadeWaves, VoiceWordsAreEquallyLoudWithPeaksBelowMinusOneDecibel) {
    const char* words[] = {"0", "1",   "2",    "3",    "4",     "5",      "6",    "7",    "8",
                           "9", "ten", "tasu", "hiku", "minus", "kakeru", "waru", "kakko"};
    // -1 dB is a factor of about 0.891, so the limit is about 29204.
    const double maxPeak = 32768 * std::pow(10.0, -1 / 20.0);
    // Starting points beyond the expected levels: 0 dB is full scale, so the first word replaces
    // both.
    double quietest = 0, loudest = -200;
    for (const char* word : words) {
        const auto sound = DecodeWaveFile(std::string(WaveDir) + "/" + word + ".wav");
        ASSERT_TRUE(sound) << word;
        // An empty word would make the level 0/0, a NaN that min and max below would pass over
        // unnoticed.
        ASSERT_FALSE(sound->samples.empty()) << word;
        EXPECT_LE(peak(*sound), maxPeak) << word;
        double energy = 0;
        for (int16_t x : sound->samples)
            energy += static_cast<double>(x) * x;
        // RMS level against full scale: an RMS of 3276.8 is -20 dB. A word of pure zeros gives
        // minus infinity and so fails the spread check.
        const double level =
            20 * std::log10(std::sqrt(energy / static_cast<double>(sound->samples.size())) / 32768);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_LE(loudest - quietest, 2.0)
        << "RMS levels from " << quietest << " to " << loudest << " dB";
}

TEST(BeepTone, IsAShortPureHighToneThatFadesInAndOut) {
    const SampledSound beep = BeepTone();
    EXPECT_EQ(beep.channels, 1);
    EXPECT_EQ(beep.frames(), std::lround(0.080 * beep.rate));
    EXPECT_GT(peak(beep), 8000);
    // Short of 1 because the fades spread a little of the energy to nearby frequencies.
    EXPECT_GT(shareAt(beep, 1320), 0.9);
    // Ends near zero keep the tone from starting or stopping with a click.
    EXPECT_LT(std::abs(beep.samples.front()), 100);
    EXPECT_LT(std::abs(beep.samples.back()), 100);
}

TEST(BeepTone, SoundsNothingLikeTheErrorSound) {
    const SampledSound beep = BeepTone();
    const auto err = DecodeWaveFile(ErrWav);
    ASSERT_TRUE(err);
    const double beepSeconds = double(beep.frames()) / beep.rate;
    const double errSeconds = double(err->frames()) / err->rate;
    EXPECT_LT(beepSeconds * 2, errSeconds);
    // The beep is all one high pitch; the buzz has almost none of it.
    EXPECT_LT(shareAt(*err, 1320), 0.05);
    // And the buzz lives low down: nearly all its energy is under 1 kHz,
    // which a short moving average passes and the beep does not.
    auto lowShare = [](const SampledSound& s) {
        // Half a millisecond of samples, 22 at 44100 Hz. Averaging over that leaves a 1320 Hz tone
        // about 18 % of its energy and a 500 Hz tone about 81 %, which puts them on either side of
        // the 0.5 below. At least 1, so that a very low rate does not divide by zero.
        const int width = std::max(1, s.rate / 2000);
        double low = 0, all = 0, run = 0;
        for (size_t i = 0; i < s.samples.size(); ++i) {
            // A running sum: the newest sample comes in and the one `width` back goes out. Until
            // `width` samples are in, the average counts silence before the start.
            run += s.samples[i];
            if (i >= static_cast<size_t>(width))
                run -= s.samples[i - static_cast<size_t>(width)];
            const double avg = run / width;
            low += avg * avg;
            all += static_cast<double>(s.samples[i]) * s.samples[i];
        }
        return low / all;
    };
    EXPECT_GT(lowShare(*err), 0.5);
    EXPECT_LT(lowShare(beep), 0.5);
}

// Passes on a machine without a sound server, so it shows that the calls return and print nothing
// to stderr, not that anything was heard.
TEST(WavePlayer, PlaysARealSoundToTheEndOrReturnsQuietlyWithoutAServer) {
    struct {
        const char* name;
        void (*play)();
    } cases[] = {
        {"err.wav",
         [] {
             PlayWaveFile(ErrWav);
             FinishSound();
         }},
        {"beep tone", [] { PlayBeepTone(); }},
        {"no samples",
         [] {
             QueueSamples(SampledSound{44100, 1, {}});
             FinishSound();
         }},
        {"impossible rate",
         [] {
             QueueSamples(SampledSound{0, 1, {1, 2, 3}});
             FinishSound();
         }},
        {"more channels than a stream can carry",
         [] {
             // 99 channels by 10 frames: the samples make whole frames, so the channel count alone
             // is what is wrong.
             QueueSamples(SampledSound{44100, 99, std::vector<int16_t>(99 * 10)});
             FinishSound();
         }},
        {"nothing queued", [] { FinishSound(); }},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // FinishSound runs inside each case, so what it prints counts against that case and not
        // the next.
        c.play();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << c.name;
    }
}

} // namespace
