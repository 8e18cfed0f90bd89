#include "host/PrintTape.h"

#include <iostream>

#include "host/DesktopPaths.h"
#include "store/StateFile.h"
#include "store/TapeListing.h"
#include "tape/Translate.h"

std::optional<StateFileContent> TapeToPrint(const TapeLocation& where, bool unrecorded,
                                            std::ostream& err) {
    if (unrecorded) {
        const std::string path = UnrecordedPath(where.statePath);
        StateFileContent content = ReadStateFile(path);
        if (content.status == FileStatus::Missing) {
            err << "pennyrow: "
                << Tr("PrintTape", "there are no unrecorded changes to the tape: the tape file "
                                   "holds the tape as it was left")
                << "\n";
            return std::nullopt;
        }
        if (content.status != FileStatus::Whole) {
            err << "pennyrow: "
                << Fill(Tr("PrintTape", "the unrecorded changes cannot be read: %1"), path) << "\n";
            return std::nullopt;
        }
        return content;
    }
    const std::string& path = where.seedPath.empty() ? where.statePath : where.seedPath;
    StateFileContent content = ReadStateFile(path);
    if (content.status == FileStatus::Unreadable) {
        err << "pennyrow: " << Fill(Tr("PrintTape", "the tape file cannot be read: %1"), path)
            << "\n";
        return std::nullopt;
    }
    if (content.status == FileStatus::Damaged)
        err << "pennyrow: "
            << Fill(Tr("PrintTape", "the tape file could not be read whole; printed are the "
                                    "lines before the fault: %1"),
                    path)
            << "\n";
    return content;
}

int PrintTape(const TapeLocation& where, bool csv, std::ostream& out, std::ostream& err,
              bool unrecorded) {
    auto content = TapeToPrint(where, unrecorded, err);
    if (!content)
        return 1;
    out << (csv ? TapeListingCsv(*content) : TapeListingText(*content));
    out.flush();
    return 0;
}

int PrintTapeCommand(const CommandLine& line, std::ostream& out, std::string& pdfListing) {
    const TapeLocation where = OwnTapeLocation();
    if (line.has(Option::Pdf)) {
        auto content = TapeToPrint(where, line.has(Option::Unrecorded), std::cerr);
        if (!content)
            return 1;
        pdfListing = TapeListingText(*content);
        return 0;
    }
    return PrintTape(where, line.has(Option::Csv), out, std::cerr, line.has(Option::Unrecorded));
}
