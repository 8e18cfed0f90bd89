/*
 * Loads and saves tape files. Reading goes from a path to bytes with a status, then to parsed
 * content, and the status found while reading outlives the parse. Writing formats the content and
 * hands it to ReplaceFile, after creating the folder when asked; the recorded and unrecorded files
 * share this form and differ in whether the save waits for the disk.
 */
#include "store/StateFile.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "store/AtomicFile.h"

ReadCall StoreReadCall = ::read;

FileBytes ReadFileBytes(const std::string& path) {
    FileBytes file;
    // Without O_NONBLOCK, opening a named pipe that has no writer would hang here, before the
    // check below could turn it away.
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        file.status =
            errno == ENOENT || errno == ENOTDIR ? FileStatus::Missing : FileStatus::Unreadable;
        return file;
    }
    struct stat st {};
    // Asks about the open descriptor rather than the path, so the file checked is the one read
    // even if the path changes meanwhile.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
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
            // The bytes read before the error stay, so the parser can still take the sound lines
            // among them.
            file.status = FileStatus::Damaged;
            break;
        }
        if (n == 0)
            break;
        file.bytes.append(buf, static_cast<std::size_t>(n));
        // A file of exactly 1048576 bytes stays Whole; one byte more is cut back to the limit and
        // marked Damaged.
        if (file.bytes.size() > MaxStateFileBytes) {
            file.bytes.resize(MaxStateFileBytes);
            file.status = FileStatus::Damaged;
            break;
        }
    }
    close(fd);
    return file;
}

StateFileContent StateFileFromBytes(const FileBytes& file) {
    if (file.status == FileStatus::Missing || file.status == FileStatus::Unreadable) {
        StateFileContent content;
        content.status = file.status;
        return content;
    }
    StateFileContent content = ParseStateFile(file.bytes);
    // The parser cannot see a failed read: if the very first read fails, the bytes are empty,
    // which it reports as Whole.
    if (file.status == FileStatus::Damaged)
        content.status = FileStatus::Damaged;
    return content;
}

StateFileContent ReadStateFile(const std::string& path) {
    return StateFileFromBytes(ReadFileBytes(path));
}

namespace {

// The user's data folder may not be there yet. Its own failure says more
// than the missing folder would.
FileResult makeFolderOf(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // A folder that already exists leaves the code at 0, so the result is ok.
    return {ec.value()};
}

} // namespace

FileResult WriteStateFile(const std::string& path, const StateFileContent& content,
                          bool makeFolder) {
    if (makeFolder)
        if (FileResult made = makeFolderOf(path); !made.ok())
            return made;
    // Record also clears what an interrupted write of the unrecorded tape
    // left, which no later change may come to clear.
    return ReplaceFile(path, FormatStateFile(content), true, {UnrecordedPath(path)});
}

std::string UnrecordedPath(const std::string& statePath) {
    const std::size_t slash = statePath.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = statePath.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return statePath + ".unrecorded";
    return statePath.substr(0, dot) + ".unrecorded" + statePath.substr(dot);
}

FileResult WriteUnrecordedFile(const std::string& path, const StateFileContent& content,
                               bool makeFolder) {
    if (makeFolder)
        if (FileResult made = makeFolderOf(path); !made.ok())
            return made;
    // Passing false skips the syncs of file and folder; the rename still swaps the file whole.
    return ReplaceFile(path, FormatStateFile(content), false);
}

std::optional<std::time_t> ModifiedAt(const std::string& path) {
    struct stat st {};
    // Links are followed, so the time is the target's; any failure of stat gives nothing, not just
    // a missing file.
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return st.st_mtime;
}
