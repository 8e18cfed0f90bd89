// The state file on disk: its bytes read without blocking and only so far,
// Record's check and replace under the folder's lock, and the unrecorded
// tape kept beside it. This folder reads, writes and finds the file (its
// format in StateFormat.h, its place in TapeLocation.h, the names beside it
// in CompanionFiles.h); it takes and returns plain data and never draws,
// asks or sounds anything.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "store/CompanionFiles.h"
#include "store/FileResult.h"
#include "store/StateFormat.h"

// A file's bytes as they stand on disk, as far as they could be read.
struct FileBytes {
    FileStatus status = FileStatus::Missing; // Whole when read to its end
    std::string bytes;
    int error = 0; // why it was Unreadable or Damaged: the errno, ELOOP for a link
};
// Only a regular file is read, without blocking, at most MaxStateFileBytes
// of it, and never through a symbolic link: a link in its place is
// Unreadable (ELOOP).
FileBytes ReadFileBytes(const std::string& path);
// The tape file's bytes: ReadFileBytes of TapeFileBehindLinks(path), the
// file a link of the user's own leads to.
FileBytes ReadTapeFileBytes(const std::string& path);

// ParseStateFile of a file's bytes; the defaults when there is none or it
// could not be read, and Damaged when it could not be read to its end.
StateFileContent StateFileFromBytes(const FileBytes& file);
// StateFileFromBytes(ReadTapeFileBytes(path)).
StateFileContent ReadStateFile(const std::string& path);

// The call that reads the state file, in the shape of read(2). Tests swap it
// to make a read fail partway through; everything else keeps ::read.
using ReadCall = ssize_t (*)(int fd, void* data, std::size_t size);
extern ReadCall StoreReadCall;

// What Record knows of the file it is about to replace.
struct RecordCheck {
    // The file as this window last read or wrote it; nothing when there
    // was none.
    std::optional<std::string> seen;
    // It was there but not read whole, so it may hold more than the tape.
    bool notReadWhole = false;
    // The folder may not be there yet (the user's data folder): it is made.
    bool makeFolder = false;
    // The time for the name a kept file gets ('YYYYMMDD-HHMMSS').
    std::string stamp;
};

struct RecordResult {
    enum class Outcome {
        Written,  // the tape is in the file
        Busy,     // another program holds the folder's lock: nothing was done
        ReadOnly, // the file is one its owner made read-only: not replaced
        NotKept,  // the file there had to be kept aside first and could not be
        Failed,   // the write failed; the file there is as it was
    };
    Outcome outcome = Outcome::Failed;
    int error = 0;        // NotKept and Failed: the errno of the call that failed
    std::string keptPath; // where the file that was there went, or ""
    KeptAs keptAs = KeptAs::Damaged;
    std::string written; // Written: the bytes now in the file
};

// Record's save, all of it under the folder's lock, taken without waiting:
// compares the file with what this window last read or wrote, keeps it
// aside when it is not that one (someone else recorded it since) or was not
// read whole, and replaces it with `bytes` (FormatStateFile of the tape), on
// disk before this returns. Busy, and nothing done, while someone else
// holds the lock. Also clears what interrupted writes of the tape and of the
// unrecorded tape left, which no later change may come to clear.
RecordResult RecordStateFile(const std::string& statePath, const std::string& bytes,
                             const RecordCheck& check);

// What stands where the unrecorded tape is kept. Only a plain file of the
// user's own, which its owner may read and write, is the program's to
// replace or remove; anything else is left alone.
enum class Place {
    Free,       // nothing there
    Ours,       // a regular file of the user's, readable and writable by them
    Link,       // a symbolic link
    Folder,     // a folder
    NotAFile,   // a pipe, a device, a socket
    OthersFile, // a file of another user
    NoAccess,   // the user's own file, but its owner may not read or write it
    Unknown,    // it could not be looked at (the folder cannot be read)
};
Place PlaceOf(const std::string& path);

struct UnrecordedWrite {
    Place place = Place::Free; // what was there before the write
    FileResult result;         // the write's, when the place was Free or Ours
    bool written() const { return (place == Place::Free || place == Place::Ours) && result.ok(); }
};
// Writes the tape at `path` in the state file's form when its place is Free
// or Ours, replacing the file whole but not waiting for the disk (it keeps
// what was typed when the window is closed or killed, which Record alone
// would lose); anything else there is left alone. `makeFolder` first makes
// the folder it goes in. Never waits for the folder's lock.
UnrecordedWrite WriteUnrecordedFile(const std::string& path, const StateFileContent& content,
                                    bool makeFolder);
// Removes the unrecorded tape when its place is Ours; gives what was there.
Place RemoveUnrecordedFile(const std::string& path);
// Moves the unrecorded tape aside (when its place is Ours) under the kept
// name for `why`.
MoveResult KeepUnrecordedAside(const std::string& path, KeptAs why, const std::string& stamp);

// When the file at `path` was last written, or nothing when there is none.
std::optional<std::time_t> ModifiedAt(const std::string& path);
