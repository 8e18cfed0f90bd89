#include "app/PrintTape.h"

#include <iostream>
#include <string_view>
#include <unistd.h>

#include "app/DesktopPaths.h"
#include "store/StateFile.h"
#include "store/TapeListing.h"

int PrintTape(const std::string& programDir, const std::string& userDataDir,
              const PathCheck& canAccess, bool csv, std::ostream& out, std::ostream& err) {
    StateLocation where = LocateStateFile(programDir, userDataDir, canAccess);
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

std::optional<int> PrintTapeCommand(int argc, char** argv) {
    bool asked = false, csv = false, other = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--print-tape")
            asked = true;
        else if (arg == "--csv")
            csv = true;
        else
            other = true;
    }
    if (!asked)
        return std::nullopt;
    if (other) {
        std::cerr << "usage: pennyrow --print-tape [--csv]\n";
        return 2;
    }
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    return PrintTape(OwnProgramDir(), UserDataDirFromEnvironment(), canAccess, csv, std::cout,
                     std::cerr);
}
