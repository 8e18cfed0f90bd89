// Keeping a state file that Record must not simply replace: one that was not
// read whole, or one that another window or program wrote since this window
// last read or recorded it. Before Record replaces it, the file moves aside
// under a name of its own, so nothing in it is lost.
#pragma once

#include <string>

#include "store/FileResult.h"

// Why a file is kept, which its kept name says.
enum class KeptAs {
    Damaged,  // not read whole
    Replaced, // changed since this window read or wrote it
};

// The name the file at `path` is kept under: 'Pennyr20.damaged-STAMP.txt'
// or 'Pennyr20.replaced-STAMP.txt' beside it, or with '-2', '-3' ... before
// the '.txt' for the `attempt`-th try (1 for the plain name).
std::string KeptName(const std::string& path, KeptAs why, const std::string& stamp, int attempt);

// Renames the file at `path` (whatever it is: a file, a folder, a link) to
// the first KeptName that is not taken, never replacing anything. Gives the
// new path, or the errno of the failing call when the file could not be
// moved (ENOENT when there is none).
MoveResult KeepAside(const std::string& path, KeptAs why, const std::string& stamp);
