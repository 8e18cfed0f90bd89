/*
 * Turns the tape's recorded content into listings and hands them to the desk.
 */
#include "commands/Export.h"

#include "commands/TapeContent.h"
#include "store/TapeListing.h"

void CopyTape(State& s) {
    // Taken once, so both clipboard forms describe the same lines.
    const StateFileContent tape = RecordedContent(s);
    s.platform->desk().setClipboardTable(TapeListingText(tape), TapeListingCsv(tape));
}

void PrintRoll(State& s) {
    s.platform->desk().printTape(TapeListingText(RecordedContent(s)));
}
