// Replacing the state file so that a failed Record never costs the tape
// recorded before it: the new content goes to a temporary file beside the
// old one and takes its place only once it is complete and on disk.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>
#include <vector>

#include "store/FileResult.h"
#include "store/WriteAll.h"

// Writes `content` to a new file in the directory of `path`, syncs it and
// renames it over `path`. When `path` is a symbolic link, the file it leads
// to is the one replaced, in its own directory, and the link stays. On
// failure the temporary file is removed, the old file is left exactly as it
// was, and the result holds the errno of the call that failed. Once the new
// file is in place the replace has succeeded, even should the folder then
// fail to sync. Temporary files that an interrupted replace left beside the
// file are removed first, while no other replace of that folder runs.
// Without `toDisk` nothing waits for the disk: the old file or the new one
// still survives the program's end, however it ends, but not the machine's.
// `alsoClear` names other files of the folder whose leftovers go too.
FileResult ReplaceFile(const std::string& path, const std::string& content, bool toDisk = true,
                       const std::vector<std::string>& alsoClear = {});

// The file a replace of `path` writes: the end of its symbolic links when
// that is a regular file or nothing yet, otherwise `path` itself.
std::string FileBehindLinks(const std::string& path);

// Whether the file at `path` (through its links) is a regular file that its
// owner may not write: one made read-only on purpose, never to be replaced.
bool OwnerCannotWrite(const std::string& path);

// Whether `name` is a temporary file that a replace of `fileName` makes:
// the name, a dot and six letters or digits.
bool IsTemporaryNameOf(const std::string& name, const std::string& fileName);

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
