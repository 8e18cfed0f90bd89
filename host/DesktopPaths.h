// Where the desktop program stands and keeps its tape, worked out without Qt
// so that the window and the tape printer find the very same file.
#pragma once

#include <string>
#include <vector>

#include "store/TapeLocation.h"

// The folder of the running program, from /proc/self/exe with links
// resolved, read at the first call; "" when it cannot be read.
std::string OwnProgramDir();

// $XDG_DATA_HOME/pennyrow when that is an absolute path, otherwise
// $HOME/.local/share/pennyrow; "" when neither is set.
std::string UserDataDirFromEnvironment();

// Where the window of a program in `programDir` keeps its tape, and its
// waves (WaveDirFor), with the user's data folder from the environment.
TapeLocation DesktopTapeLocation(const std::string& programDir);
// DesktopTapeLocation of this program: what its window loads, what
// --print-tape prints and what a second start asks the window about.
TapeLocation OwnTapeLocation();
// The tape in the file the user named, by its absolute path (a relative one
// is taken from the working folder), for this program: what its window
// loads, --print-tape prints and --add adds to.
TapeLocation NamedTapeLocation(const std::string& file);
// The tape `files` names (the first of them), or the default tape for none.
TapeLocation TapeLocationFor(const std::vector<std::string>& files);
// An unnamed tape of this program: its waves, and no file until the first
// Record asks where.
TapeLocation UnnamedTapeLocation();

// The wave directory of a program in `programDir`: Pnwave beside it, as in
// the build tree and a portable copy, when that is there; otherwise the one
// an install put among the shared data, found from the program's own folder
// so that an installed tree still works once moved as a whole; failing both,
// beside the program all the same.
std::string WaveDirFor(const std::string& programDir, const PathCheck& canAccess);

// The folder of the catalogues of translations (pennyrow_de.qm), found as
// the wave directory is: "translations" beside the program, or among the
// shared data of an install.
std::string TranslationsDirFor(const std::string& programDir, const PathCheck& canAccess);
