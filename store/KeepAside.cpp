#include "store/KeepAside.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Enough for every kept file of one second; beyond that something is wrong.
constexpr int MaxAttempts = 100;

// Renames without replacing: RENAME_NOREPLACE where the file system has it,
// a hard link and an unlink where it has not. 0 or an errno.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (link(from.c_str(), to.c_str()) != 0)
        return errno;
    // Should the old name stay, the save that follows replaces it; the kept
    // name already holds the file.
    unlink(from.c_str());
    return 0;
}

} // namespace

std::string KeptName(const std::string& path, KeptAs why, const std::string& stamp, int attempt) {
    std::size_t slash = path.rfind('/');
    std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    std::string stem = path, extension;
    if (dot != std::string::npos && dot > nameStart) {
        stem = path.substr(0, dot);
        extension = path.substr(dot);
    }
    std::string name = stem + (why == KeptAs::Damaged ? ".damaged-" : ".replaced-") + stamp;
    if (attempt > 1)
        name += "-" + std::to_string(attempt);
    return name + extension;
}

MoveResult KeepAside(const std::string& path, KeptAs why, const std::string& stamp) {
    int err = EEXIST;
    for (int attempt = 1; attempt <= MaxAttempts && err == EEXIST; ++attempt) {
        std::string target = KeptName(path, why, stamp, attempt);
        err = renameNoReplace(path, target);
        if (err == 0)
            return {target, 0};
    }
    return {"", err};
}
