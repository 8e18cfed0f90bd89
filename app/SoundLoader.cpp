/*
 * Loads the sound module at run time and calls it through function pointers. Each public function
 * asks module() for its pointer, and the first such call does the loading, even when it is only
 * FinishSoundThroughModule. A null pointer means the call does nothing.
 */
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "app/SoundModule.h"

namespace {

const char ModuleName[] = "pennyrow-sound.so";

// decltype takes the signatures from the header, but the names given to dlsym are plain strings
// and must be kept in step by hand.
struct Module {
    decltype(&PennyrowPlayWaveFile) playWaveFile = nullptr;
    decltype(&PennyrowFinishSound) finishSound = nullptr;
    decltype(&PennyrowPlayBeepTone) playBeepTone = nullptr;
};

void* openModule() {
    char exe[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
        // readlink writes no terminator, so the length comes from n. Erasing after the last slash
        // turns "/opt/pennyrow/pennyrow" into "/opt/pennyrow/".
        std::string path(exe, static_cast<std::size_t>(n));
        path.erase(path.rfind('/') + 1);
        if (void* handle = dlopen((path + ModuleName).c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
#ifdef PENNYROW_SOUND_MODULE_DIR
    return dlopen(PENNYROW_SOUND_MODULE_DIR "/pennyrow-sound.so", RTLD_NOW | RTLD_LOCAL);
#else
    return nullptr;
#endif
}

// Loaded once, on the first sound; stays loaded for the rest of the run.
const Module& module() {
    // A failed load is remembered too: the pointers stay null and loading is not tried again.
    static const Module loaded = [] {
        Module m;
        if (void* handle = openModule()) {
            m.playWaveFile =
                reinterpret_cast<decltype(m.playWaveFile)>(dlsym(handle, "PennyrowPlayWaveFile"));
            m.finishSound =
                reinterpret_cast<decltype(m.finishSound)>(dlsym(handle, "PennyrowFinishSound"));
            m.playBeepTone =
                reinterpret_cast<decltype(m.playBeepTone)>(dlsym(handle, "PennyrowPlayBeepTone"));
        }
        return m;
    }();
    return loaded;
}

} // namespace

void PlayWaveFileThroughModule(const std::string& path) {
    if (const auto play = module().playWaveFile)
        play(path.c_str());
}

void FinishSoundThroughModule() {
    if (const auto finish = module().finishSound)
        finish();
}

void PlayBeepToneThroughModule() {
    if (const auto play = module().playBeepTone)
        play();
}
