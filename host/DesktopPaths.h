// Where the desktop program stands and keeps its tape, worked out without Qt
// so that the window and the tape printer find the very same file.
#pragma once

#include <string>

#include "store/StateFile.h"

// The folder of the running program, from /proc/self/exe with links
// resolved; "" when it cannot be read.
std::string OwnProgramDir();

// $XDG_DATA_HOME/pennyrow when that is an absolute path, otherwise
// $HOME/.local/share/pennyrow; "" when neither is set.
std::string UserDataDirFromEnvironment();

// The tape file the window of this program records to, found as the
// window's load finds it.
std::string OwnTapePath();

// The wave directory of a program in `programDir`: Pnwave beside it, as in
// the build tree and a portable copy, when that is there; otherwise the one
// an install put among the shared data, found from the program's own folder
// so that an installed tree still works once moved as a whole; failing both,
// beside the program all the same.
std::string WaveDirFor(const std::string& programDir, const PathCheck& canAccess);
