/*
 * Builds a tape's paths by joining strings; the disk is consulted only through the check handed to
 * LocateTape, and no folder or file is made here.
 */
#include "store/TapeLocation.h"

#include <unistd.h>
#include <utility>

#include "tape/Tape.h"

TapeLocation TapeInFolder(const std::string& dir) {
    TapeLocation where;
    where.statePath = dir + "/" + std::string(StateFileName);
    where.waveDir = dir + "/" + std::string(WaveDirName);
    return where;
}

TapeLocation TapeInFile(const std::string& path, std::string waveDir) {
    TapeLocation where;
    where.statePath = path;
    where.waveDir = std::move(waveDir);
    where.named = true;
    return where;
}

TapeLocation LocateTape(const std::string& programDir, const std::string& userDataDir,
                        std::string waveDir, const PathCheck& canAccess) {
    TapeLocation where;
    where.waveDir = std::move(waveDir);
    const std::string besideProgram = programDir + "/" + std::string(StateFileName);
    // A state file in a folder that cannot be written fails the second check, so the tape goes to
    // the data folder and that file can still be its seed.
    const bool portable = canAccess(besideProgram, F_OK) && canAccess(programDir, W_OK);
    if (portable || userDataDir.empty()) {
        where.statePath = besideProgram;
        return where;
    }
    where.statePath = userDataDir + "/" + std::string(StateFileName);
    where.makeFolder = true;
    // Once the data folder has its own file, the copy beside the program is not read.
    if (!canAccess(where.statePath, F_OK) && canAccess(besideProgram, R_OK))
        where.seedPath = besideProgram;
    return where;
}
