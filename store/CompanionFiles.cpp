/*
 * Builds and recognises the names of a tape file's companions by string work alone, without
 * touching the disk. The unrecorded and kept names put their marker between stem and extension, so
 * the extension stays last, while temporary names append to the whole file name.
 */
#include "store/CompanionFiles.h"

#include <utility>

namespace {

// The path without its extension, and the extension with its dot ("" when
// the file's name has none).
std::pair<std::string, std::string> stemAndExtension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.rfind('.');
    // A dot in a folder's name or at the start of the file's name begins no extension: 'a.b/tape'
    // (dot 1, name from 4) and '.tape' (0 and 0) stay whole.
    if (dot == std::string::npos || dot <= nameStart)
        return {path, ""};
    return {path.substr(0, dot), path.substr(dot)};
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string UnrecordedPath(const std::string& statePath) {
    const auto [stem, extension] = stemAndExtension(statePath);
    return stem + ".unrecorded" + extension;
}

std::string KeptName(const std::string& path, KeptAs why, const std::string& stamp, int attempt) {
    const auto [stem, extension] = stemAndExtension(path);
    const char* kind = why == KeptAs::Damaged    ? ".damaged-"
                       : why == KeptAs::Replaced ? ".replaced-"
                                                 : ".kept-";
    std::string name = stem + kind + stamp;
    // Only a retry is numbered: 'tape.txt' kept as Damaged with stamp S on attempt 2 gives
    // 'tape.damaged-S-2.txt'.
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + extension;
}

std::string TemporaryName(const std::string& fileName, const std::string& suffix) {
    return fileName + "." + suffix;
}

bool IsTemporaryNameOf(const std::string& name, const std::string& fileName) {
    // Checking the size first keeps the index of the dot in range; for 'tape.txt' it must be 8 + 1
    // + 6 = 15.
    if (name.size() != fileName.size() + 1 + TemporarySuffixLength ||
        name.compare(0, fileName.size(), fileName) != 0 || name[fileName.size()] != '.')
        return false;
    for (std::size_t i = fileName.size() + 1; i < name.size(); ++i)
        if (!isLetterOrDigit(name[i]))
            return false;
    return true;
}

std::string DirectoryOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
