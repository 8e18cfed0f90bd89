// A note on a tape line: a few words the user gives a line ("fuel",
// "rent for May") so that the tape still says next week what each number
// was. Kept with its line through Insert, Remove and edits of the line.
#pragma once

#include <string>
#include <string_view>

// The longest note, in characters.
constexpr std::size_t NoteSize = 60;

// A note as it is kept: line breaks and other control characters dropped,
// bytes that are no UTF-8 character dropped, spaces at either end dropped,
// and no more than NoteSize characters. Empty for no note.
std::string CleanNote(std::string_view text);
