// Where the desktop program stands and keeps its tape, worked out without Qt
// so that the window and the tape printer find the very same file.
#pragma once

#include <string>

// The folder of the running program, from /proc/self/exe with links
// resolved; "" when it cannot be read.
std::string OwnProgramDir();

// $XDG_DATA_HOME/pennyrow when that is an absolute path, otherwise
// $HOME/.local/share/pennyrow; "" when neither is set.
std::string UserDataDirFromEnvironment();

// The tape file the window of this program records to, found as the
// window's load finds it.
std::string OwnTapePath();
