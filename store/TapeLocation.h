// Where the tape lives: the tape file, the file a first start reads in its
// place, and the folder of wave files. It is found once, where the program
// starts (the window from the desktop, the driver and the tests from their
// folder), and handed to the load; nothing below asks for it again.
#pragma once

#include <functional>
#include <string>

struct TapeLocation {
    std::string statePath; // the tape file: read at start and written by Record
    std::string seedPath;  // read at start instead of statePath, or ""
    std::string waveDir;   // the wave files' folder, without a trailing "/"
    // The tape file's folder may not be there yet (the user's data folder),
    // so the first write makes it.
    bool makeFolder = false;
    // A tape the user named (a file given to the program, one opened or
    // recorded under a name), which the window's title names; the default
    // tape is the program's own. An unnamed tape has no statePath until its
    // first Record asks where to keep it.
    bool named = false;
};

// The tape in the file at `path`, of any name and in any folder (made at its
// first Record when it is not there yet), with its wave files in `waveDir`.
TapeLocation TapeInFile(const std::string& path, std::string waveDir);

// Everything in `dir` and nothing outside it: DIR/Pennyr20.txt, DIR/Pnwave.
TapeLocation TapeInFolder(const std::string& dir);

// Whether a path exists and allows a mode of access(2) (F_OK, R_OK, W_OK).
using PathCheck = std::function<bool(const std::string& path, int mode)>;

// Where a program in `programDir` keeps its tape, with its wave files in
// `waveDir`. In the user's data folder, so that the tape outlives the build
// tree or the installed copy it was recorded from; beside the program only
// for a portable copy (a state file already there, in a writable folder) or
// when there is no data folder. A file beside the program that the data
// folder lacks is the starting tape until the first Record writes the
// user's own.
TapeLocation LocateTape(const std::string& programDir, const std::string& userDataDir,
                        std::string waveDir, const PathCheck& canAccess);
