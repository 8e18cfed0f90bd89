/*
 * Loads a shared module by its full path and looks up symbols in it.
 */
#include "host/ProgramModule.h"

#include <dlfcn.h>
#include <string>

#include "host/DesktopPaths.h"

ProgramModule::ProgramModule(const char* fileName) {
    const std::string dir = OwnProgramDir();
    // With an empty folder the path would point at the root.
    if (!dir.empty())
        handle_ = dlopen((dir + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* ProgramModule::symbol(const char* name) const {
    return handle_ != nullptr ? dlsym(handle_, name) : nullptr;
}
