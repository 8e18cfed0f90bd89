// Printing the tape from the window, through the printing module beside the
// program (pennyrow-print.so): the system's print dialog, whose print to a
// file gives a PDF. The module is loaded at the first Ctrl+P; without it the
// window cannot print, and says so.
#pragma once

#include <optional>
#include <string>

class QWidget;

// How the print dialog ended: the tape printed (to a printer, or to a file,
// `where` naming it), the dialog cancelled, or a printing that failed.
struct PrintOutcome {
    enum class Kind { Printed, Cancelled, Failed };
    Kind kind = Kind::Cancelled;
    std::string where;
};

// Opens the print dialog over `parent` and prints the listing when asked
// to; nothing when the printing module could not be loaded.
std::optional<PrintOutcome> PrintRollThroughModule(QWidget* parent, const std::string& listing);

// The module's entry point, looked up by this name.
extern "C" {
void PennyrowPrintRoll(QWidget* parent, const char* listing, PrintOutcome* outcome);
}
