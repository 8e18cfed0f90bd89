/*
 * Asks for a note on the current stored line and stores the cleaned answer only if it differs.
 */
#include "commands/Note.h"

#include "commands/Undo.h"
#include "tape/Display.h"
#include "tape/Note.h"
#include "tape/Sound.h"
#include "tape/Translate.h"

void NoteLine(State& s) {
    if (OnNewLine(s)) {
        ErrorBeep(s, Refusal::NoStoredLineToNote);
        return;
    }
    const auto line = static_cast<std::size_t>(s.CurLine);
    auto answer = s.platform->questions().askText(
        Fill(Tr("Note", "Note for line %1:"), s.CurLine + 1), s.TapeNote[line]);
    if (!answer)
        return;
    std::string note = CleanNote(*answer);
    if (note == s.TapeNote[line])
        return;
    // Comes before the assignment, while TapeNote still holds the old text; an unchanged note has
    // already returned above.
    BeforeTapeChange(s, Change::Note, s.CurLine);
    s.TapeNote[line] = std::move(note);
    s.platform->screen().setRowNote(CurrentRow(s), s.TapeNote[line]);
}
