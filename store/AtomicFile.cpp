#include "store/AtomicFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "store/CompanionFiles.h"
#include "store/WriteAll.h"

WriteCall StoreWriteCall = ::write;

namespace {

int goOn(ReplaceStep) {
    return 0;
}

} // namespace

StepCall StoreStepCall = goOn;

namespace {

// Tries at a free temporary name before giving up: only a folder crowded
// with names someone chose to collide would need more than one.
constexpr int NameTries = 100;

// Whether the test seam fails this step; errno then says how.
bool stepFails(ReplaceStep step) {
    if (int err = StoreStepCall(step); err != 0) {
        errno = err;
        return true;
    }
    return false;
}

std::string randomSuffix() {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 pick{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof Letters - 2);
    std::string suffix(TemporarySuffixLength, 'x');
    for (char& c : suffix)
        c = Letters[letter(pick)];
    return suffix;
}

// A new, empty file of a fresh temporary name for `name`: made by this call
// and by nothing else, whatever stood in the folder.
int makeTemporary(const Folder& folder, const std::string& name, std::string& made) {
    for (int attempt = 0; attempt < NameTries; ++attempt) {
        made = TemporaryName(name, randomSuffix());
        const int fd = openat(folder.fd(), made.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The user's own folder, which nobody else may write: what a link to the
// tape may lead through.
bool ownClosedFolder(const std::string& dir) {
    struct stat st {};
    return stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

Folder::Folder(const std::string& dir) : path_(dir) {
    fd_ = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0)
        error_ = errno;
}

Folder::~Folder() {
    if (fd_ >= 0)
        close(fd_);
}

bool Folder::tryLock() {
    if (!locked_ && fd_ >= 0)
        locked_ = flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return locked_;
}

mode_t ModeFor(const Folder& folder, const std::string& name) {
    struct stat st {};
    if (fstatat(folder.fd(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
        return (st.st_mode & 07777) | S_IRUSR | S_IWUSR;
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void RemoveLeftovers(const Folder& folder, const std::vector<std::string>& fileNames) {
    if (!folder.locked())
        return;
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
            S_ISREG(st.st_mode) && st.st_uid == geteuid())
            unlinkat(folder.fd(), name.c_str(), 0);
    }
    closedir(dir);
}

FileResult ReplaceIn(const Folder& folder, const std::string& name, const std::string& content,
                     bool toDisk, mode_t mode) {
    if (!folder.opened())
        return {folder.error()};
    if (stepFails(ReplaceStep::Begin))
        return {errno};
    std::string temporary;
    const int fd = makeTemporary(folder, name, temporary);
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
    if (ok && renameat(folder.fd(), temporary.c_str(), folder.fd(), name.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        unlinkat(folder.fd(), temporary.c_str(), 0);
        return {err};
    }
    // The new file is in place: the replace is done. A folder that then
    // fails to sync cannot take that back, and a later replace syncs again.
    StoreStepCall(ReplaceStep::Renamed);
    if (toDisk && !stepFails(ReplaceStep::FolderSync))
        fsync(folder.fd());
    return {};
}

FileResult ReplaceFile(const std::string& path, const std::string& content, bool toDisk) {
    const Folder folder(DirectoryOf(path));
    const std::string name = NameOf(path);
    return ReplaceIn(folder, name, content, toDisk, ModeFor(folder, name));
}

FileResult MakeFolders(const std::string& dir) {
    if (dir.empty())
        return {ENOENT};
    struct stat st {};
    if (stat(dir.c_str(), &st) == 0)
        return {S_ISDIR(st.st_mode) ? 0 : ENOTDIR};
    if (errno != ENOENT)
        return {errno};
    const std::string above = DirectoryOf(dir);
    if (above != dir && above != "." && above != "/")
        if (FileResult made = MakeFolders(above); !made.ok())
            return made;
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return {errno};
    return {};
}

std::string TapeFileBehindLinks(const std::string& path) {
    constexpr int MaxLinks = 40; // as the system allows in one lookup
    std::string at = path;
    for (int hop = 0; hop < MaxLinks; ++hop) {
        struct stat st {};
        if (lstat(at.c_str(), &st) != 0)
            return errno == ENOENT && hop > 0 && ownClosedFolder(DirectoryOf(at)) ? at : path;
        if (!S_ISLNK(st.st_mode)) {
            if (hop == 0)
                return path;
            const bool ownFile = S_ISREG(st.st_mode) && st.st_uid == geteuid();
            return ownFile && ownClosedFolder(DirectoryOf(at)) ? at : path;
        }
        if (st.st_uid != geteuid() || !ownClosedFolder(DirectoryOf(at)))
            return path;
        std::vector<char> target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        const ssize_t n = readlink(at.c_str(), target.data(), target.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= target.size())
            return path;
        const std::string next(target.data(), static_cast<std::size_t>(n));
        at = next.front() == '/' ? next : DirectoryOf(at) + "/" + next;
    }
    return path;
}

bool OwnerCannotWrite(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}
