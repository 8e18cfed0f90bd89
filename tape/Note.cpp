/*
 * Reads a text once, one UTF-8 character at a time, copies what a note may hold and remembers
 * where the last non-space ended, so that one cut at the end drops the trailing spaces.
 */
#include "tape/Note.h"

#include "tape/Utf8.h"

namespace {

// C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
bool isControl(std::string_view character) {
    auto b = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return b < 0x20 || b == 0x7F;
    // U+0080 to U+009F are the bytes C2 80 to C2 9F; C2 A0, the no-break space, is already text
    // and stays.
    if (character.size() == 2 && b == 0xC2)
        return static_cast<unsigned char>(character[1]) < 0xA0;
    return character == "\xE2\x80\xA8" || character == "\xE2\x80\xA9";
}

} // namespace

std::string CleanNote(std::string_view text) {
    std::string kept;
    std::size_t characters = 0, lastSolid = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = Utf8Length(text, i);
        if (len == 0) {
            // Only one byte is passed over, so a valid character right after a stray byte is still
            // read.
            ++i;
            continue;
        }
        std::string_view character = text.substr(i, len);
        i += len;
        if (isControl(character) || (kept.empty() && character == " "))
            continue;
        // Spaces count towards the limit even if they are cut later: 59 letters, two spaces and a
        // letter stop at the second space and leave 59 letters.
        if (characters == NoteSize)
            break;
        kept += character;
        ++characters;
        if (character != " ")
            lastSolid = kept.size();
    }
    kept.resize(lastSolid);
    return kept;
}
