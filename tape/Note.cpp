#include "tape/Note.h"

namespace {

// Length of the UTF-8 character starting at text[i], or 0 when the bytes
// there are none: the shortest form of a code point up to U+10FFFF that is
// not a surrogate.
std::size_t characterLength(std::string_view text, std::size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80)
        return 1;
    std::size_t extra = b >= 0xC2 && b < 0xE0   ? 1
                        : b >= 0xE0 && b < 0xF0 ? 2
                        : b >= 0xF0 && b < 0xF5 ? 3
                                                : 0;
    if (extra == 0 || i + extra >= text.size())
        return 0;
    unsigned char lo = b == 0xE0 ? 0xA0 : b == 0xF0 ? 0x90 : 0x80;
    unsigned char hi = b == 0xED ? 0x9F : b == 0xF4 ? 0x8F : 0xBF;
    auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < lo || second > hi)
        return 0;
    for (std::size_t k = 2; k <= extra; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 0;
    return extra + 1;
}

// C0 and C1 controls, DEL, and the Unicode line and paragraph separators.
bool isControl(std::string_view character) {
    auto b = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return b < 0x20 || b == 0x7F;
    if (character.size() == 2 && b == 0xC2)
        return static_cast<unsigned char>(character[1]) < 0xA0;
    return character == "\xE2\x80\xA8" || character == "\xE2\x80\xA9";
}

} // namespace

std::string CleanNote(std::string_view text) {
    std::string kept;
    std::size_t characters = 0, lastSolid = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = characterLength(text, i);
        if (len == 0) {
            ++i;
            continue;
        }
        std::string_view character = text.substr(i, len);
        i += len;
        if (isControl(character) || (kept.empty() && character == " "))
            continue;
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
