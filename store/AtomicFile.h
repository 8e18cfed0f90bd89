// Replacing a file so that a failed write never costs what it held: the new
// content goes to a temporary file beside the old one and takes its place
// only once it is complete (and, for the tape, on disk). Every file the
// program makes is made relative to its folder's descriptor, with O_EXCL
// and O_NOFOLLOW: never through a symbolic link, never over anything that
// was there. The tape file alone may be a link, one its user made to a file
// of their own (TapeFileBehindLinks).
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

#include "store/FileResult.h"
#include "store/WriteAll.h"

// A folder opened for what the program writes in it. Its lock is taken
// without waiting: whoever holds it may be another window of the tape, or
// anyone else who can open the folder, and nothing waits on them.
class Folder {
  public:
    explicit Folder(const std::string& dir);
    ~Folder();
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool opened() const { return fd_ >= 0; }
    // Why it could not be opened.
    int error() const { return error_; }
    int fd() const { return fd_; }
    const std::string& path() const { return path_; }

    // Takes the folder's lock if nobody holds it; it goes when the folder
    // is closed, or the process ends however it ends.
    bool tryLock();
    bool locked() const { return locked_; }

  private:
    std::string path_;
    int fd_ = -1;
    int error_ = 0;
    bool locked_ = false;
};

// Writes `content` to a new file in the folder (O_CREAT | O_EXCL |
// O_NOFOLLOW, a fresh temporary name), syncs it when `toDisk`, and renames
// it over `name`. The new file has `mode`. On failure the temporary file is
// removed, whatever was at `name` is left exactly as it was, and the result
// holds the errno of the call that failed. Once the new file is in place
// the replace has succeeded, even should the folder then fail to sync.
FileResult ReplaceIn(const Folder& folder, const std::string& name, const std::string& content,
                     bool toDisk, mode_t mode);

// The mode a replace of `name` gives the new file: that of the regular file
// it replaces, always readable and writable by its owner (a tape its owner
// cannot read would load as an empty one at the next start), or the usual
// permissions under the umask for a first file.
mode_t ModeFor(const Folder& folder, const std::string& name);

// Removes what interrupted replaces of these files left in the folder:
// regular files of this user with their temporary names, nothing else.
// Only while the folder's lock is held, when no replace of another window
// is under way whose temporary file it would take.
void RemoveLeftovers(const Folder& folder, const std::vector<std::string>& fileNames);

// ReplaceIn for a path the user named (a PDF to write): in the folder the
// path names, with the mode of a file it replaces.
FileResult ReplaceFile(const std::string& path, const std::string& content, bool toDisk = true);

// Makes the folder and any folder above it that is missing, each with no
// access for group or others (the tape is money); folders already there are
// left as they are.
FileResult MakeFolders(const std::string& dir);

// Where the tape file at `path` really is. A symbolic link is followed only
// when it is the user's own link in a folder of the user's own that nobody
// else may write, and so on along every link to the end, which must be a
// regular file of the user's own, or nothing yet in such a folder; anything
// else (a link someone else could have put there, a link to a device or a
// folder) is not followed, and `path` itself is the file.
std::string TapeFileBehindLinks(const std::string& path);

// Whether the file at `path` is a regular file that its owner may not
// write: one made read-only on purpose, never to be replaced.
bool OwnerCannotWrite(const std::string& path);

// The call that writes the content, in the shape of write(2). Tests swap it
// to make a write fail halfway through; everything else keeps ::write.
extern WriteCall StoreWriteCall;

// The steps of a replace, in order; tests stop the program at one of them,
// or make it fail, through StoreStepCall.
enum class ReplaceStep {
    Begin,     // nothing made yet
    Written,   // the temporary file holds the content
    Synced,    // and is on disk
    Renamed,   // and has taken the file's place
    FolderSync // the folder's sync, which makes the rename last
};
// Called as each step is reached; 0 goes on, an errno makes that step fail.
using StepCall = int (*)(ReplaceStep step);
extern StepCall StoreStepCall;
