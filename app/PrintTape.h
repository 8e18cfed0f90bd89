// `pennyrow --print-tape [--csv]`: the recorded tape on standard output,
// without opening a window.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "store/StateFile.h"

// The exit status when the arguments ask for the tape to be printed (after
// printing it, or a one-line message for arguments it does not take);
// nothing when they do not ask for it, and the window is to open.
std::optional<int> PrintTapeCommand(int argc, char** argv);

// Prints the tape the window would load from these folders, as text or as
// CSV (store/TapeListing.h). A missing file prints the empty tape; a file
// not read whole prints what was read and says so on `err`. Returns 0, or 1
// with a message on `err` when there is a file that cannot be read at all.
int PrintTape(const std::string& programDir, const std::string& userDataDir,
              const PathCheck& canAccess, bool csv, std::ostream& out, std::ostream& err);
