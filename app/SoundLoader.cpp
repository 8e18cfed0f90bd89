/*
 * Forwards the three sound calls to functions looked up by name in a module opened on first use.
 * The lookup result is kept in one static, so a failed load is not tried again. Each pointer is
 * tested before its call, and a null one gives the silent answer.
 */
#include "app/SoundModule.h"
#include "host/ProgramModule.h"

namespace {

struct Module {
    decltype(&PennyrowPlayWaveFile) playWaveFile = nullptr;
    decltype(&PennyrowFinishSound) finishSound = nullptr;
    decltype(&PennyrowPlayBeepTone) playBeepTone = nullptr;
};

// Loaded once, on the first sound; stays loaded for the rest of the run.
const Module& module() {
    static const Module loaded = [] {
        const ProgramModule sound("pennyrow-sound.so");
        Module m;
        // The pointers outlive `sound`, so they rely on the module staying loaded once that object
        // is gone.
        m.playWaveFile = sound.entry<decltype(m.playWaveFile)>("PennyrowPlayWaveFile");
        m.finishSound = sound.entry<decltype(m.finishSound)>("PennyrowFinishSound");
        m.playBeepTone = sound.entry<decltype(m.playBeepTone)>("PennyrowPlayBeepTone");
        return m;
    }();
    return loaded;
}

} // namespace

Played PlayWaveFileThroughModule(const std::string& path) {
    if (const auto play = module().playWaveFile)
        return static_cast<Played>(play(path.c_str()));
    return Played::NoSound;
}

void FinishSoundThroughModule() {
    if (const auto finish = module().finishSound)
        finish();
}

bool PlayBeepToneThroughModule() {
    const auto play = module().playBeepTone;
    return play != nullptr && play() != 0;
}
