// `pennyrow --print-tape [--unrecorded] [--csv | --pdf FILE]`: the recorded
// tape (or the changes not recorded yet) on standard output or into a PDF,
// without opening a window.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "host/CommandLine.h"
#include "store/StateFile.h"
#include "store/TapeLocation.h"

// The exit statuses of --print-tape, as --help and the manual give them.
enum PrintStatus : int {
    Printed = 0,           // printed (a file not read whole too, with a warning)
    PrintFailed = 1,       // the tape could not be read, or the output not written
    NothingUnrecorded = 3, // --unrecorded: there are no changes that were not recorded
};

// Prints the tape that the user's window would load to `out`, as the
// command line asks (text or --csv; the recorded tape, or the unrecorded
// one with --unrecorded), with any warning on standard error; returns the
// exit status. With --pdf nothing is printed: `pdfListing` gets the printed
// form for the PDF.
int PrintTapeCommand(const CommandLine& line, std::ostream& out, std::string& pdfListing);

// The tape --print-tape prints, where the window would load it: the
// recorded tape, or the unrecorded one beside it. A missing tape file is
// the empty tape; one not read whole gives what was read and says so on
// `err`. Nothing, with a message on `err` and the status, when there is
// nothing to print: a file that cannot be read at all, or no unrecorded
// changes.
struct TapeToPrint {
    std::optional<StateFileContent> content;
    int status = Printed;
};
TapeToPrint ReadTapeToPrint(const TapeLocation& where, bool unrecorded, std::ostream& err);

// Prints ReadTapeToPrint as text or as CSV (store/TapeListing.h), and
// returns its status.
int PrintTape(const TapeLocation& where, bool csv, std::ostream& out, std::ostream& err,
              bool unrecorded = false);

// Writes `bytes` to the file the user named, so that nothing half-written is
// ever left under that name: a new file beside it that takes its place once
// complete and on disk, or, for what is no regular file (a device, a pipe),
// straight into it. The reason, as the system gives it, when it fails.
std::optional<std::string> WriteNamedFile(const std::string& path, const std::string& bytes);
