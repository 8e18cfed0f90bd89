/*
 * Counts characters and measures single UTF-8 sequences, judging both by the bit patterns of the
 * bytes.
 */
#include "tape/Utf8.h"

std::size_t Utf8Characters(std::string_view text) {
    std::size_t count = 0;
    // Continuation bytes (10xxxxxx) are passed over, so C3 A9 counts once.
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::size_t Utf8Length(std::string_view text, std::size_t i) {
    auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80)
        return 1;
    // A continuation byte, C0, C1 and F5 upwards lead no valid sequence and get 0.
    std::size_t extra = b >= 0xC2 && b < 0xE0   ? 1
                        : b >= 0xE0 && b < 0xF0 ? 2
                        : b >= 0xF0 && b < 0xF5 ? 3
                                                : 0;
    // The last byte needed is text[i + extra], so a sequence cut off by the end gives 0.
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
