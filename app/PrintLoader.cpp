/*
 * Finds the printing module beside the running program, loads it and calls its one entry point.
 */
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include "app/PrintModule.h"

namespace {

const char ModuleName[] = "pennyrow-print.so";

// Loaded once, on the first printing; stays loaded for the rest of the run.
decltype(&PennyrowPrintRoll) printEntry() {
    // The static keeps the first result, a failure included: a module that couldn't be loaded
    // isn't tried again in this run.
    static const auto entry = []() -> decltype(&PennyrowPrintRoll) {
        char exe[PATH_MAX];
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (n <= 0)
            return nullptr;
        // readlink writes no terminating zero, so the length must come from its result.
        std::string path(exe, static_cast<std::size_t>(n));
        // Cuts after the last slash: "/usr/bin/pennyrow" leaves "/usr/bin/".
        path.erase(path.rfind('/') + 1);
        void* handle = dlopen((path + ModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return nullptr;
        return reinterpret_cast<decltype(&PennyrowPrintRoll)>(dlsym(handle, "PennyrowPrintRoll"));
    }();
    return entry;
}

} // namespace

bool PrintRollThroughModule(QWidget* parent, const std::string& listing) {
    const auto print = printEntry();
    if (print == nullptr)
        return false;
    print(parent, listing.c_str());
    // True means the module was called, not that anything was printed; a cancelled dialog gives
    // true as well.
    return true;
}
