// The state file on disk: its bytes read without blocking and only so far,
// the file replaced whole, and the unrecorded tape kept beside it. This
// folder reads, writes and finds the file (its format in StateFormat.h, its
// place in TapeLocation.h); it takes and returns plain data and never draws,
// asks or sounds anything.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "store/FileResult.h"
#include "store/StateFormat.h"

// A file's bytes as they stand on disk, as far as they could be read.
struct FileBytes {
    FileStatus status = FileStatus::Missing; // Whole when read to its end
    std::string bytes;
};
// Only a regular file is read, without blocking, and at most
// MaxStateFileBytes of it.
FileBytes ReadFileBytes(const std::string& path);

// ParseStateFile of a file's bytes; the defaults when there is none or it
// could not be read, and Damaged when it could not be read to its end.
StateFileContent StateFileFromBytes(const FileBytes& file);
// StateFileFromBytes(ReadFileBytes(path)).
StateFileContent ReadStateFile(const std::string& path);

// The call that reads the state file, in the shape of read(2). Tests swap it
// to make a read fail partway through; everything else keeps ::read.
using ReadCall = ssize_t (*)(int fd, void* data, std::size_t size);
extern ReadCall StoreReadCall;

// Replaces the file at `path` with the content, keeping the old file whole
// when that fails; `makeFolder` first creates the folder it goes in, as the
// user's data folder may not exist yet. On failure the result holds the
// errno of the call that failed.
FileResult WriteStateFile(const std::string& path, const StateFileContent& content,
                          bool makeFolder);

// The file beside the tape file that holds the tape as it stood after its
// latest change, until a Record: 'Pennyr20.unrecorded.txt'.
std::string UnrecordedPath(const std::string& statePath);
// Writes the tape there in the state file's form, replacing the file whole
// but not waiting for the disk: it keeps what was typed when the window is
// closed or killed, which Record alone would lose.
FileResult WriteUnrecordedFile(const std::string& path, const StateFileContent& content,
                               bool makeFolder);
// When the file at `path` was last written, or nothing when there is none.
std::optional<std::time_t> ModifiedAt(const std::string& path);
