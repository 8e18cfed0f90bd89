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
int renameNoReplace(int dir, const std::string& from, const std::string& to) {
    if (renameat2(dir, from.c_str(), dir, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    if (linkat(dir, from.c_str(), dir, to.c_str(), 0) != 0)
        return errno;
    // Should the old name stay, the save that follows replaces it; the kept
    // name already holds the file.
    unlinkat(dir, from.c_str(), 0);
    return 0;
}

} // namespace

MoveResult KeepAsideIn(const Folder& folder, const std::string& name, KeptAs why,
                       const std::string& stamp) {
    if (!folder.opened())
        return {"", folder.error()};
    int err = EEXIST;
    for (int attempt = 1; attempt <= MaxAttempts && err == EEXIST; ++attempt) {
        const std::string target = KeptName(name, why, stamp, attempt);
        err = renameNoReplace(folder.fd(), name, target);
        if (err == 0)
            return {folder.path() + "/" + target, 0};
    }
    return {"", err};
}

MoveResult KeepAside(const std::string& path, KeptAs why, const std::string& stamp) {
    const Folder folder(DirectoryOf(path));
    return KeepAsideIn(folder, NameOf(path), why, stamp);
}
