// Keeping a file that must not simply be replaced: a tape file that was not
// read whole, one that another window or program wrote since this window
// last read or recorded it, or unrecorded changes the user did not bring
// back. The file moves aside under a name of its own (CompanionFiles.h), so
// nothing in it is lost.
#pragma once

#include <string>

#include "store/AtomicFile.h"
#include "store/CompanionFiles.h"
#include "store/FileResult.h"

// Renames `name` in the folder (whatever it is: a file, a folder, a link,
// which is moved and not followed) to the first KeptName that is not taken,
// never replacing anything. Gives the new path, or the errno of the failing
// call when the file could not be moved (ENOENT when there is none).
MoveResult KeepAsideIn(const Folder& folder, const std::string& name, KeptAs why,
                       const std::string& stamp);
// KeepAsideIn for the file at `path`, in its own folder.
MoveResult KeepAside(const std::string& path, KeptAs why, const std::string& stamp);
