#include "store/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

WriteCall StoreWriteCall = ::write;

namespace {

bool writeAll(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        ssize_t n = StoreWriteCall(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO; // a write that takes nothing would never finish
        if (n <= 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The replaced file keeps the permissions of the one it replaces, but always
// lets its owner read and write it: a tape its owner cannot read would load as
// an empty one at the next start. A first file gets the usual permissions
// under the umask (mkstemp alone would give 0600).
mode_t fileMode(const std::string& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A state file linked in from elsewhere (a synced folder) is replaced where
// the link leads, so the link stays and the real file gets the tape; a link
// whose target is missing is written through to that target. Anything that
// is not a tape file at the end of the links (a folder, a device, a loop) is
// not written through: the path itself is replaced, as for a plain file.
std::string replacedPath(const std::string& path) {
    constexpr int MaxLinks = 40; // as the system allows in one lookup
    std::string at = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0)
            return errno == ENOENT && hop > 0 ? at : path;
        if (!S_ISLNK(st.st_mode))
            return S_ISREG(st.st_mode) ? at : path;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(at.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        std::string next(target.data(), static_cast<std::size_t>(n));
        at = next.front() == '/' ? next : directoryOf(at) + "/" + next;
    }
    return path;
}

bool syncDirectory(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

} // namespace

FileResult ReplaceFile(const std::string& linkedPath, const std::string& content) {
    std::string path = replacedPath(linkedPath);
    std::string pattern = path + ".XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    mode_t mode = fileMode(path);
    int fd = mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return {errno};
    bool ok = writeAll(fd, content) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
    int err = ok ? 0 : errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && rename(tempName.data(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlink(tempName.data());
        return {err};
    }
    // The new file is in place now; a directory that cannot be synced still
    // means the rename may not survive a crash, which the user should hear.
    if (!syncDirectory(directoryOf(path)))
        return {errno};
    return {};
}
