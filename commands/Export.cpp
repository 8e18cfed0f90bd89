/*
 * Both commands turn the recorded tape into finished text first, so the platform receives only
 * text.
 */
#include "commands/Export.h"

#include "commands/TapeContent.h"
#include "store/TapeListing.h"

void CopyTape(State& s) {
    const StateFileContent tape = RecordedContent(s);
    s.platform->setClipboardTable(TapeListingText(tape), TapeListingCsv(tape));
}

void PrintRoll(State& s) {
    s.platform->printTape(TapeListingText(RecordedContent(s)));
}
