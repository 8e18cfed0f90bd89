// The readback's pace: how much longer a readback of one line takes than the
// wave files it plays, through the window's real sound player.
//
//   readback-pace WAVEDIR LINE      reads LINE aloud with the readback
//   readback-pace --player N FILE   plays FILE N times in a row, no readback
//
// Prints one line: chars=N files=N sound_ms=X wall_ms=Y extra_ms_per_char=Z
// (per play with --player), or "n/a (REASON)" when the readback played
// nothing or a file it asked for is missing.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "commands/Readback.h"
#include "host/WavePlayer.h"
#include "tape/Sound.h"
#include "tape/State.h"
#include "tools/RecordingPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

// Plays every wave for real and remembers which.
class PlayingSound : public Sound {
  public:
    Played playWave(const std::string& path) override {
        played.push_back(path);
        return PlayWaveFile(path);
    }
    void finishSound() override { FinishSound(); }
    void systemBeep() override {}
    void refused(Refusal) override {}

    std::vector<std::string> played;
};

// The recorder's outside world, but for the sound, which is heard.
class PlayingPlatform : public RecordingPlatform {
  public:
    Sound& sound() override { return playing; }

    PlayingSound playing;
};

// The summed length of the files in milliseconds, or a negative value
// naming nothing when one cannot be decoded.
double soundMs(const std::vector<std::string>& files, std::string& missing) {
    double ms = 0;
    for (const std::string& file : files) {
        const auto sound = DecodeWaveFile(file);
        if (!sound || sound->rate <= 0) {
            missing = file;
            return -1;
        }
        ms += 1000.0 * static_cast<double>(sound->frames()) / sound->rate;
    }
    return ms;
}

int report(std::size_t chars, const std::vector<std::string>& files, Clock::duration wall) {
    if (files.empty()) {
        std::puts("n/a (needs the readback)");
        return 0;
    }
    std::string missing;
    const double sound = soundMs(files, missing);
    if (sound < 0) {
        std::printf("n/a (needs the voice file %s)\n", missing.c_str());
        return 0;
    }
    const double wallMs = std::chrono::duration<double, std::milli>(wall).count();
    std::printf("chars=%zu files=%zu sound_ms=%.1f wall_ms=%.1f extra_ms_per_char=%.2f\n", chars,
                files.size(), sound, wallMs, (wallMs - sound) / static_cast<double>(chars));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--player") {
        const int n = std::atoi(argv[2]);
        const std::vector<std::string> files(static_cast<std::size_t>(n > 0 ? n : 0), argv[3]);
        const auto start = Clock::now();
        for (const std::string& file : files)
            PlayWaveFile(file);
        FinishSound();
        return report(files.size(), files, Clock::now() - start);
    }
    if (argc != 3) {
        std::fputs("usage: readback-pace WAVEDIR LINE | readback-pace --player N FILE\n", stderr);
        return 2;
    }
    PlayingPlatform plat;
    State s(plat);
    s.WaveDir = std::string(argv[1]) + "/";
    const std::string line = argv[2];
    const auto start = Clock::now();
    Speak(s, line);
    FinishSound(s);
    return report(line.size(), plat.playing.played, Clock::now() - start);
}
