// The floor's sound: one wave played whole through the plainest client
// libpulse has. A module loaded at the first key, as the window loads its
// player, so that the floor's start-up maps no sound library either.
#include <pulse/simple.h>
#include <sndfile.h>

#include <vector>

extern "C" void FloorPlay(const char* path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path, SFM_READ, &info);
    if (file == nullptr)
        return;
    std::vector<short> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_short(file, samples.data(), info.frames);
    sf_close(file);
    pa_sample_spec format{PA_SAMPLE_S16NE, static_cast<uint32_t>(info.samplerate),
                          static_cast<uint8_t>(info.channels)};
    pa_simple* out = pa_simple_new(nullptr, "Pennyrow floor", PA_STREAM_PLAYBACK, nullptr, "sound",
                                   &format, nullptr, nullptr, nullptr);
    if (out == nullptr)
        return;
    pa_simple_write(out, samples.data(), samples.size() * sizeof(short), nullptr);
    pa_simple_drain(out, nullptr);
    pa_simple_free(out);
}
