/*
 * Finds the state file from the two folders and an access check, reads it and writes it to a
 * stream as a listing. PrintTapeCommand fills in the real folders, the process's own access rights
 * and standard error, and PrintTape does the work on whatever it is given.
 */
#include "app/PrintTape.h"

#include <iostream>
#include <unistd.h>

#include "app/DesktopPaths.h"
#include "store/StateFile.h"
#include "store/TapeListing.h"

int PrintTape(const std::string& programDir, const std::string& userDataDir,
              const PathCheck& canAccess, bool csv, std::ostream& out, std::ostream& err) {
    StateLocation where = LocateStateFile(programDir, userDataDir, canAccess);
    // A seed path, when there is one, is read in place of the state path, and the messages below
    // name the file chosen.
    const std::string& path = where.seedPath.empty() ? where.statePath : where.seedPath;
    StateFileContent content = ReadStateFile(path);
    if (content.status == FileStatus::Unreadable) {
        err << "pennyrow: the tape file cannot be read: " << path << "\n";
        return 1;
    }
    if (content.status == FileStatus::Damaged)
        err << "pennyrow: the tape file could not be read whole; printed are the lines before "
               "the fault: "
            << path << "\n";
    out << (csv ? TapeListingCsv(content) : TapeListingText(content));
    out.flush();
    return 0;
}

int PrintTapeCommand(const CommandLine& line, std::ostream& out) {
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    return PrintTape(OwnProgramDir(), UserDataDirFromEnvironment(), canAccess,
                     line.has(Option::Csv), out, std::cerr);
}
