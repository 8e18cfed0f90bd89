// `pennyrow --print-tape [--csv]`: the recorded tape on standard output,
// without opening a window.
#pragma once

#include <iosfwd>
#include <string>

#include "app/CommandLine.h"
#include "store/StateFile.h"

// Prints the tape that the user's window would load to `out`, as the
// command line asks (text or --csv), with any warning on standard error;
// returns the exit status.
int PrintTapeCommand(const CommandLine& line, std::ostream& out);

// Prints the tape the window would load from these folders, as text or as
// CSV (store/TapeListing.h). A missing file prints the empty tape; a file
// not read whole prints what was read and says so on `err`. Returns 0, or 1
// with a message on `err` when there is a file that cannot be read at all.
int PrintTape(const std::string& programDir, const std::string& userDataDir,
              const PathCheck& canAccess, bool csv, std::ostream& out, std::ostream& err);
