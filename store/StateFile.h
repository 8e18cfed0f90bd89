// The state file: the tape and the two settings as plain text, one field a
// line. This folder reads, writes and finds the file; it takes and returns
// plain data and never draws, asks or sounds anything.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "store/FileResult.h"
#include "store/TaxRate.h"
#include "tape/Amount.h"

// Asks before Clear only: one stray Esc must not cost the tape, while Record
// never loses anything that a Clear and a restart would not bring back.
inline constexpr std::string_view DefaultConfirmMode = "1";

struct TapeLine {
    std::string expr;
    Amount value = 0;
    std::string note; // "" for none
};

// How far a state file was read.
enum class FileStatus {
    Missing,    // no file: nothing to lose by writing one
    Whole,      // read to its end, every field sound
    Damaged,    // read, but not to its end: a bad field, a cut-off line, a read error
    Unreadable, // there, but not a regular file that could be opened
};

// No sound state file comes near this size (a full tape is a few KiB); the
// rest of a larger file is not read.
constexpr std::size_t MaxStateFileBytes = 1 << 20;

// What a state file holds, or the defaults where it holds nothing sound.
struct StateFileContent {
    std::string taxPercent{DefaultTaxPercent}; // as plain decimal text
    std::string confirmMode{DefaultConfirmMode};
    std::vector<TapeLine> lines;
    Amount total = 0;
    FileStatus status = FileStatus::Missing;
};

// A file's bytes as they stand on disk, as far as they could be read.
struct FileBytes {
    FileStatus status = FileStatus::Missing; // Whole when read to its end
    std::string bytes;
};
// Only a regular file is read, without blocking, and at most
// MaxStateFileBytes of it.
FileBytes ReadFileBytes(const std::string& path);

// Reads the file as far as it reads soundly: a tape line is taken only with
// both its fields whole and sound, so a file that ends early or goes wrong
// keeps the lines before the fault, with their sum as the total.
// The status is Whole or Damaged.
StateFileContent ParseStateFile(std::string_view bytes);
// ParseStateFile of a file's bytes; the defaults when there is none or it
// could not be read, and Damaged when it could not be read to its end.
StateFileContent StateFileFromBytes(const FileBytes& file);
// StateFileFromBytes(ReadFileBytes(path)).
StateFileContent ReadStateFile(const std::string& path);

// The call that reads the state file, in the shape of read(2). Tests swap it
// to make a read fail partway through; everything else keeps ::read.
using ReadCall = ssize_t (*)(int fd, void* data, std::size_t size);
extern ReadCall StoreReadCall;

// The file's text, each line ended by CR LF; no total line for an empty tape.
// The notes follow the total, one line each ('note 3: fuel', with the line
// number as the user counts it), where a reader that takes the fields in
// their order stops before them; a tape without notes has no such lines.
std::string FormatStateFile(const StateFileContent& content);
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

// Whether a path exists and allows a mode of access(2) (F_OK, R_OK, W_OK).
using PathCheck = std::function<bool(const std::string& path, int mode)>;

// Where the state file lives. In the user's data folder, so that it outlives
// the build tree or the installed copy it was recorded from; beside the
// program only for a portable copy (a state file already there, in a
// writable folder) or when there is no data folder. A file beside the program
// that the data folder lacks is the starting tape until the first Record
// writes the user's own.
struct StateLocation {
    std::string statePath; // read at start and written by Record
    std::string seedPath;  // read at start instead of statePath, or ""
};
StateLocation LocateStateFile(const std::string& programDir, const std::string& userDataDir,
                              const PathCheck& canAccess);
