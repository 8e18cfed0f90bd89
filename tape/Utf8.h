// Text as the user types it into a note or the driver reads it: UTF-8,
// read one character at a time.
#pragma once

#include <cstddef>
#include <string_view>

// Length of the valid UTF-8 sequence that starts at text[i], or 0 when the
// byte there starts none. Valid means the shortest form of a code point up to
// U+10FFFF that is not a surrogate: the second byte's range excludes the
// overlong forms after E0 and F0, the surrogates after ED and everything past
// U+10FFFF after F4.
std::size_t Utf8Length(std::string_view text, std::size_t i);

// How many characters a text of valid UTF-8 holds, as a column of a
// printed tape counts them.
std::size_t Utf8Characters(std::string_view text);
