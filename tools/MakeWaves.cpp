// Makes the program's own sounds at build time and writes them into the wave
// directory beside the program:  pennyrow-makewaves DIR NAME...
// Each name must have a recipe below; a new sound is one more recipe.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <sndfile.h>

namespace {

struct Recipe {
    const char* name;
    int rate;
    // Samples in -1..1 at the recipe's rate, one channel.
    std::vector<double> (*make)(int rate);
};

// A sawtooth holding only the harmonics below the band edge, so that the
// low buzz carries no aliasing whistle.
double bandLimitedSaw(double phase, double hertz, int rate) {
    const int harmonics = std::max(1, static_cast<int>(0.45 * rate / hertz));
    double sum = 0;
    for (int k = 1; k <= harmonics; ++k)
        sum += std::sin(k * phase) / k;
    return sum * (2 / std::numbers::pi);
}

// The refusal sound: a quarter second of low buzz that sags in pitch, made of
// two sawtooths a semitone apart so that they grate against each other.
std::vector<double> errorBuzz(int rate) {
    const double seconds = 0.25;
    const double startHertz = 155;
    const double endHertz = 95;
    const double semitone = std::pow(2.0, 1.0 / 12);
    const double attack = 0.004;
    const double release = 0.060;

    const int frames = static_cast<int>(std::lround(seconds * rate));
    std::vector<double> out(static_cast<std::size_t>(frames));
    double low = 0;
    double high = 0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hertz = startHertz * std::pow(endHertz / startHertz, t / seconds);
        low += 2 * std::numbers::pi * hertz / rate;
        high += 2 * std::numbers::pi * hertz * semitone / rate;
        double gain = 1;
        if (t < attack)
            gain = t / attack;
        else if (t > seconds - release)
            gain = std::max(0.0, (seconds - t) / release);
        out[static_cast<std::size_t>(i)] = gain * (bandLimitedSaw(low, hertz, rate) +
                                                   bandLimitedSaw(high, hertz * semitone, rate));
    }
    const double peak = std::abs(*std::max_element(
        out.begin(), out.end(), [](double a, double b) { return std::abs(a) < std::abs(b); }));
    for (double& x : out)
        x *= 0.8 / peak;
    return out;
}

const Recipe Recipes[] = {
    {"err.wav", 22050, errorBuzz},
};

// 16-bit PCM mono WAV; a partly written file is removed so the build tries
// again next time.
bool writeWave(const std::filesystem::path& path, int rate, const std::vector<double>& wave) {
    std::vector<short> pcm(wave.size());
    std::transform(wave.begin(), wave.end(), pcm.begin(), [](double x) {
        return static_cast<short>(std::lround(std::clamp(x, -1.0, 1.0) * 32767));
    });
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    const bool ok = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size())) ==
                    static_cast<sf_count_t>(pcm.size());
    if (sf_close(file) != 0 || !ok) {
        std::fprintf(stderr, "%s: could not write the sound\n", path.c_str());
        std::filesystem::remove(path);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s DIR NAME...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "%s: %s\n", dir.c_str(), error.message().c_str());
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        const auto recipe = std::find_if(std::begin(Recipes), std::end(Recipes),
                                         [&](const Recipe& r) { return name == r.name; });
        if (recipe == std::end(Recipes)) {
            std::fprintf(stderr, "%s: no recipe for this sound\n", name.c_str());
            return 1;
        }
        if (!writeWave(dir / name, recipe->rate, recipe->make(recipe->rate)))
            return 1;
    }
    return 0;
}
