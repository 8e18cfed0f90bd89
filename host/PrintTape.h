// `pennyrow --print-tape [--csv]`: the recorded tape on standard output,
// without opening a window.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "host/CommandLine.h"
#include "store/StateFile.h"
#include "store/TapeLocation.h"

// Prints the tape that the user's window would load to `out`, as the
// command line asks (text or --csv; the recorded tape, or the unrecorded
// one with --unrecorded), with any warning on standard error; returns the
// exit status. With --pdf nothing is printed: `pdfListing` gets the printed
// form for the PDF.
int PrintTapeCommand(const CommandLine& line, std::ostream& out, std::string& pdfListing);

// The tape --print-tape prints, where the window would load it: the
// recorded tape, or the unrecorded one beside it. A missing tape file is
// the empty tape; one not read whole gives what was read and says so on
// `err`. Nothing, with a message on `err`, when there is nothing to print: a
// tape file that cannot be read at all, or no unrecorded changes.
std::optional<StateFileContent> TapeToPrint(const TapeLocation& where, bool unrecorded,
                                            std::ostream& err);

// Prints TapeToPrint as text or as CSV (store/TapeListing.h). Returns 0, or
// 1 when there was nothing to print.
int PrintTape(const TapeLocation& where, bool csv, std::ostream& out, std::ostream& err,
              bool unrecorded = false);
