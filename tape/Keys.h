// The numbers keys arrive as: the virtual-key codes of the KeyDown stream,
// the character codes of the KeyPress stream, and the modifiers held. The
// two streams are separate: KeyDown 46 is Delete while KeyPress 46 is ".",
// KeyDown 37 is Left while KeyPress 37 is "%".
#pragma once

#include "tape/Tape.h"

// Virtual-key codes.
namespace Vk {
constexpr int Backspace = 8, Enter = 13, Escape = 27, PageUp = 33, PageDown = 34, End = 35,
              Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46;
// The menu key, the plus and minus keys (of the main keys or the number pad)
// and the key of "=", which the chords of the window's size take.
constexpr int Menu = 93, Plus = 107, Minus = 109, Equals = 187;
// The digit keys are 48..57 and the letter keys 65..90, as their capitals.
constexpr int Digit0 = '0';
constexpr int LetterA = 'A', LetterZ = 'Z';
constexpr int F1 = 112, F10 = 121, F12 = 123;
// The comma key, for the chord Ctrl+, (its KeyPress is the comma itself).
constexpr int Comma = 188;

constexpr int Letter(char capital) {
    return capital;
}
} // namespace Vk

// Character codes that are not printable characters.
namespace Chr {
constexpr int Backspace = 8, Enter = 13;
} // namespace Chr

// The modifiers held with a key, as bits.
namespace Mod {
constexpr int None = 0, Shift = 1, Ctrl = 2, Alt = 4;
} // namespace Mod

// One key as it arrives: the KeyDown's code (0 for a key the KeyDown table
// has no code for), the modifiers held and the KeyPress's character (0 for
// none).
struct KeyStroke {
    int code = 0;
    int modifiers = Mod::None;
    int character = 0;
    bool operator==(const KeyStroke&) const = default;
};

inline bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// What the BtnNum keys are indexed by: the digits and the point.
inline bool IsNumberKey(int c) {
    return c == '.' || IsDigit(c);
}

// What the BtnOp keys are indexed by.
inline bool IsOperatorKey(int c) {
    return c == '*' || c == '+' || c == '-' || c == '/';
}

// The characters KeyChar writes into the edit line as they are.
inline bool IsLineCharacter(int c) {
    return IsNumberKey(c) || c == ' ' || c == '(' || c == ')';
}
