/*
 * Collects the parts of the state worth recording into one value, ready to format or write.
 */
#include "commands/TapeContent.h"

StateFileContent RecordedContent(const State& s) {
    StateFileContent file;
    file.taxPercent = s.TaxPercent;
    file.confirmMode = s.ConfirmMode;
    file.lines = StoredLines(s);
    file.total = s.GrandTotal;
    return file;
}
