#include "app/PrintModule.h"
#include "host/ProgramModule.h"

namespace {

// Loaded once, on the first printing; stays loaded for the rest of the run.
decltype(&PennyrowPrintRoll) printEntry() {
    static const auto entry =
        ProgramModule("pennyrow-print.so").entry<decltype(&PennyrowPrintRoll)>("PennyrowPrintRoll");
    return entry;
}

} // namespace

std::optional<PrintOutcome> PrintRollThroughModule(QWidget* parent, const std::string& listing) {
    const auto print = printEntry();
    if (print == nullptr)
        return std::nullopt;
    PrintOutcome outcome;
    print(parent, listing.c_str(), &outcome);
    return outcome;
}
