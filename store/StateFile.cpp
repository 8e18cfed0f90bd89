#include "store/StateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "store/AtomicFile.h"
#include "store/KeepAside.h"

ReadCall StoreReadCall = ::read;

FileBytes ReadFileBytes(const std::string& path) {
    FileBytes file;
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
    if (fd < 0) {
        file.error = errno;
        file.status =
            errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
        return file;
    }
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        file.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        file.status = FileStatus::Unreadable;
        return file;
    }
    file.status = FileStatus::Whole;
    char buf[8192];
    for (;;) {
        ssize_t n = StoreReadCall(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            file.error = errno;
            file.status = FileStatus::Damaged;
            break;
        }
        if (n == 0)
            break;
        file.bytes.append(buf, static_cast<std::size_t>(n));
        if (file.bytes.size() > MaxStateFileBytes) {
            file.bytes.resize(MaxStateFileBytes);
            file.error = EFBIG;
            file.status = FileStatus::Damaged;
            break;
        }
    }
    close(fd);
    return file;
}

FileBytes ReadTapeFileBytes(const std::string& path) {
    return ReadFileBytes(TapeFileBehindLinks(path));
}

StateFileContent StateFileFromBytes(const FileBytes& file) {
    if (file.status == FileStatus::Missing || file.status == FileStatus::Unreadable) {
        StateFileContent content;
        content.status = file.status;
        return content;
    }
    StateFileContent content = ParseStateFile(file.bytes);
    if (file.status == FileStatus::Damaged)
        content.status = FileStatus::Damaged;
    return content;
}

StateFileContent ReadStateFile(const std::string& path) {
    return StateFileFromBytes(ReadTapeFileBytes(path));
}

namespace {

// Whether the file in the folder is no longer the one this window last read
// or wrote: another window recorded over it, or an editor changed it.
bool changedSince(const Folder& folder, const std::string& name,
                  const std::optional<std::string>& seen) {
    const FileBytes now = ReadFileBytes(folder.path() + "/" + name);
    if (now.status == FileStatus::Missing)
        return false;
    return !seen || now.status != FileStatus::Whole || now.bytes != *seen;
}

RecordResult failed(RecordResult::Outcome outcome, int error) {
    RecordResult result;
    result.outcome = outcome;
    result.error = error;
    return result;
}

} // namespace

RecordResult RecordStateFile(const std::string& statePath, const std::string& bytes,
                             const RecordCheck& check) {
    using Outcome = RecordResult::Outcome;
    if (check.makeFolder)
        if (FileResult made = MakeFolders(DirectoryOf(statePath)); !made.ok())
            return failed(Outcome::Failed, made.error);
    const std::string target = TapeFileBehindLinks(statePath);
    Folder folder(DirectoryOf(target));
    if (!folder.opened())
        return failed(Outcome::Failed, folder.error());
    if (!folder.tryLock())
        return failed(Outcome::Busy, EWOULDBLOCK);
    const std::string name = NameOf(target);
    std::vector<std::string> leftovers{name};
    if (DirectoryOf(statePath) == folder.path())
        leftovers.push_back(NameOf(UnrecordedPath(statePath)));
    RemoveLeftovers(folder, leftovers);

    if (OwnerCannotWrite(target))
        return failed(Outcome::ReadOnly, EACCES);
    RecordResult result;
    if (check.notReadWhole || changedSince(folder, name, check.seen)) {
        const KeptAs why = check.notReadWhole ? KeptAs::Damaged : KeptAs::Replaced;
        const MoveResult kept = KeepAsideIn(folder, name, why, check.stamp);
        if (!kept.ok() && kept.error != ENOENT) {
            result = failed(Outcome::NotKept, kept.error);
            result.keptAs = why;
            return result;
        }
        result.keptPath = kept.path;
        result.keptAs = why;
    }
    const FileResult written = ReplaceIn(folder, name, bytes, true, ModeFor(folder, name));
    if (!written.ok()) {
        result.outcome = Outcome::Failed;
        result.error = written.error;
        return result;
    }
    result.outcome = Outcome::Written;
    result.written = bytes;
    return result;
}

Place PlaceOf(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? Place::Free : Place::Unknown;
    if (S_ISLNK(st.st_mode))
        return Place::Link;
    if (S_ISDIR(st.st_mode))
        return Place::Folder;
    if (!S_ISREG(st.st_mode))
        return Place::NotAFile;
    if (st.st_uid != geteuid())
        return Place::OthersFile;
    if ((st.st_mode & (S_IRUSR | S_IWUSR)) != (S_IRUSR | S_IWUSR))
        return Place::NoAccess;
    return Place::Ours;
}

UnrecordedWrite WriteUnrecordedFile(const std::string& path, const StateFileContent& content,
                                    bool makeFolder) {
    UnrecordedWrite write;
    if (makeFolder)
        if (FileResult made = MakeFolders(DirectoryOf(path)); !made.ok()) {
            write.result = made;
            return write;
        }
    Folder folder(DirectoryOf(path));
    const std::string name = NameOf(path);
    // Whoever holds the lock (a Record of another window, or anyone who can
    // open the folder) is not waited for: the write goes ahead, and only
    // the clearing of leftovers, which needs the lock, waits for a later one.
    if (folder.tryLock())
        RemoveLeftovers(folder, {name});
    write.place = PlaceOf(path);
    if (write.place != Place::Free && write.place != Place::Ours)
        return write;
    const std::string bytes = FormatStateFile(content);
    write.result = ReplaceIn(folder, name, bytes, false, ModeFor(folder, name));
    // A Record of another window clearing leftovers may have taken the
    // temporary file of a write that had no lock; once more, then.
    if (write.result.error == ENOENT && folder.opened() && !folder.locked())
        write.result = ReplaceIn(folder, name, bytes, false, ModeFor(folder, name));
    return write;
}

Place RemoveUnrecordedFile(const std::string& path) {
    const Place place = PlaceOf(path);
    if (place == Place::Ours)
        unlink(path.c_str());
    return place;
}

MoveResult KeepUnrecordedAside(const std::string& path, KeptAs why, const std::string& stamp) {
    const Place place = PlaceOf(path);
    if (place == Place::Free)
        return {"", ENOENT};
    if (place != Place::Ours)
        return {"", EPERM};
    return KeepAside(path, why, stamp);
}

std::optional<std::time_t> ModifiedAt(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_mtime;
}
