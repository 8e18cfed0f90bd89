// Printing the tape from the window, through the printing module beside the
// program (pennyrow-print.so): the system's print dialog, whose print to a
// file gives a PDF. The module is loaded at the first Ctrl+P; without it the
// window cannot print, and says so.
#pragma once

#include <string>

class QWidget;

// Opens the print dialog over `parent` and prints the listing when asked
// to; false when the printing module could not be loaded.
bool PrintRollThroughModule(QWidget* parent, const std::string& listing);

// The module's entry point, looked up by this name.
extern "C" {
void PennyrowPrintRoll(QWidget* parent, const char* listing);
}
