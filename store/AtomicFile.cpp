#include "store/AtomicFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "store/WriteAll.h"

WriteCall StoreWriteCall = ::write;

namespace {

int goOn(ReplaceStep) {
    return 0;
}

} // namespace

StepCall StoreStepCall = goOn;

namespace {

// The name mkostemp fills in after the file's own name and a dot.
constexpr std::size_t TemporarySuffix = 6;

// How long a replace waits for another one in the same folder to finish
// before it goes ahead without clearing the leftovers.
constexpr auto FolderWait = std::chrono::milliseconds(1000);

// The replaced file keeps the permissions of the one it replaces, but always
// lets its owner read it: a tape its owner cannot read would load as an
// empty one at the next start. A first file gets the usual permissions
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

std::string nameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Every replace of a folder's tape holds this lock on the folder while its
// temporary file exists, so a temporary file found while holding it was left
// by a replace that never finished. The lock goes with the process, however
// it ends.
class FolderLock {
  public:
    explicit FolderLock(const std::string& dir)
        : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ < 0)
            return;
        const auto deadline = std::chrono::steady_clock::now() + FolderWait;
        while (!(held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~FolderLock() {
        if (fd_ >= 0)
            close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }
    int fd() const { return fd_; }

  private:
    int fd_;
    bool held_ = false;
};

// Removes what interrupted replaces of these files left in the locked
// folder: regular files of their temporary names only, nothing else.
void removeLeftovers(const FolderLock& folder, const std::vector<std::string>& fileNames) {
    int fd = dup(folder.fd());
    if (fd < 0)
        return;
    DIR* dir = fdopendir(fd);
    if (dir == nullptr) {
        close(fd);
        return;
    }
    std::vector<std::string> leftovers;
    while (dirent* entry = readdir(dir))
        for (const std::string& fileName : fileNames)
            if (IsTemporaryNameOf(entry->d_name, fileName))
                leftovers.emplace_back(entry->d_name);
    for (const std::string& name : leftovers) {
        struct stat st {};
        if (fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode))
            unlinkat(folder.fd(), name.c_str(), 0);
    }
    closedir(dir);
}

bool syncDirectory(const std::string& dir) {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

// Whether the test seam fails this step; errno then says how.
bool stepFails(ReplaceStep step) {
    if (int err = StoreStepCall(step); err != 0) {
        errno = err;
        return true;
    }
    return false;
}

} // namespace

bool IsTemporaryNameOf(const std::string& name, const std::string& fileName) {
    if (name.size() != fileName.size() + 1 + TemporarySuffix ||
        name.compare(0, fileName.size(), fileName) != 0 || name[fileName.size()] != '.')
        return false;
    for (std::size_t i = fileName.size() + 1; i < name.size(); ++i) {
        char c = name[i];
        bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum)
            return false;
    }
    return true;
}

// A state file linked in from elsewhere (a synced folder) is replaced where
// the link leads, so the link stays and the real file gets the tape; a link
// whose target is missing is written through to that target. Anything that
// is not a tape file at the end of the links (a folder, a device, a loop) is
// not written through: the path itself is replaced, as for a plain file.
std::string FileBehindLinks(const std::string& path) {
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

bool OwnerCannotWrite(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

FileResult ReplaceFile(const std::string& linkedPath, const std::string& content, bool toDisk,
                       const std::vector<std::string>& alsoClear) {
    std::string path = FileBehindLinks(linkedPath);
    const std::string dir = directoryOf(path);
    FolderLock folder(dir);
    if (folder.held()) {
        std::vector<std::string> names{nameOf(path)};
        for (const std::string& other : alsoClear)
            names.push_back(nameOf(other));
        removeLeftovers(folder, names);
    }
    if (stepFails(ReplaceStep::Begin))
        return {errno};

    std::string pattern = path + ".XXXXXX";
    std::vector<char> tempName(pattern.begin(), pattern.end());
    tempName.push_back('\0');
    mode_t mode = fileMode(path);
    int fd = mkostemp(tempName.data(), O_CLOEXEC);
    if (fd < 0)
        return {errno};
    bool ok = WriteAll(fd, content, StoreWriteCall) && fchmod(fd, mode) == 0 &&
              !stepFails(ReplaceStep::Written) && (!toDisk || fsync(fd) == 0) &&
              !stepFails(ReplaceStep::Synced);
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
    // The new file is in place: the tape is recorded. A folder that then
    // fails to sync cannot take that back, and a later replace syncs again.
    StoreStepCall(ReplaceStep::Renamed);
    if (toDisk && !stepFails(ReplaceStep::FolderSync))
        syncDirectory(dir);
    return {};
}
