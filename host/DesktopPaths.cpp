/*
 * Works out folder and tape paths from the running program's folder, the environment and the files
 * named on the command line. The location functions all take their wave folder from WaveDirFor,
 * which shares one search, dataDirFor, with the translations. That search touches the disk only
 * through the check handed to it.
 */
#include "host/DesktopPaths.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "tape/Tape.h"

std::string OwnProgramDir() {
    // Read once, so that the tape, the recordings and the modules loaded
    // later all come from the folder the program started from.
    static const std::string dir = [] {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        // An unreadable link gives "", and since the static is set once, that answer too holds for
        // the rest of the run.
        return ec ? std::string() : exe.parent_path().string();
    }();
    return dir;
}

std::string UserDataDirFromEnvironment() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Only an absolute path counts: "/srv/d" gives "/srv/d/pennyrow", while "data" or an empty
    // value falls through to HOME.
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/pennyrow";
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; otherwise the result would be "/.local/share/pennyrow", at
    // the root of the file system.
    if (home == nullptr || home[0] == '\0')
        return "";
    return std::string(home) + "/.local/share/pennyrow";
}

TapeLocation DesktopTapeLocation(const std::string& programDir) {
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    return LocateTape(programDir, UserDataDirFromEnvironment(), WaveDirFor(programDir, canAccess),
                      canAccess);
}

TapeLocation OwnTapeLocation() {
    return DesktopTapeLocation(OwnProgramDir());
}

TapeLocation NamedTapeLocation(const std::string& file) {
    std::error_code ec;
    // If the working folder cannot be found, the name is used as given, which may leave it
    // relative.
    std::filesystem::path path = std::filesystem::absolute(file, ec);
    if (ec)
        path = file;
    const std::string programDir = OwnProgramDir();
    // The normal form is made from the text alone, so the file need not exist: "/a/b/../t" becomes
    // "/a/t" without following links.
    return TapeInFile(path.lexically_normal().string(),
                      WaveDirFor(programDir, [](const std::string& p, int mode) {
                          return access(p.c_str(), mode) == 0;
                      }));
}

TapeLocation TapeLocationFor(const std::vector<std::string>& files) {
    return files.empty() ? OwnTapeLocation() : NamedTapeLocation(files.front());
}

TapeLocation UnnamedTapeLocation() {
    TapeLocation where;
    where.waveDir = WaveDirFor(OwnProgramDir(), [](const std::string& p, int mode) {
        return access(p.c_str(), mode) == 0;
    });
    where.named = true;
    return where;
}

namespace {

// A folder of the program's data: beside the program when it is there,
// otherwise where the install put the shared data, and beside the program
// all the same when neither is there.
std::string dataDirFor(const std::string& programDir, std::string_view name,
                       const PathCheck& canAccess) {
    const std::filesystem::path program(programDir);
    const std::filesystem::path beside = program / name;
    // F_OK asks only whether the folder exists, not whether its contents can be read.
    if (canAccess(beside.string(), F_OK))
        return beside.string();
    const std::filesystem::path installed =
        (program / PENNYROW_DATA_FROM_PROGRAM / name).lexically_normal();
    if (canAccess(installed.string(), F_OK))
        return installed.string();
    return beside.string();
}

} // namespace

std::string WaveDirFor(const std::string& programDir, const PathCheck& canAccess) {
    return dataDirFor(programDir, WaveDirName, canAccess);
}

std::string TranslationsDirFor(const std::string& programDir, const PathCheck& canAccess) {
    return dataDirFor(programDir, "translations", canAccess);
}
