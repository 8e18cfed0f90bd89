// Fuzz target: the evaluator against the plain reference, on an edit line of
// up to 20 cells holding any bytes. Both must refuse the same lines, and on
// the others give the same line value, to the cent.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "eval/Evaluate.h"
#include "tests/Harness.h"
#include "tests/fuzz/Checks.h"
#include "tests/fuzz/ExactReference.h"

namespace {

// The line as text, its bytes outside printable ASCII written as \xNN.
std::string shown(const std::string& line) {
    std::string text;
    for (char c : line) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f) {
            text += c;
        } else {
            const char* hex = "0123456789abcdef";
            text += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    State& s = h.s;
    std::size_t len = size < EditSize ? size : EditSize;
    for (std::size_t i = 0; i < len; ++i)
        s.EditCell[i] = static_cast<char>(data[i]);
    s.CurLen = static_cast<std::int16_t>(len);
    s.EditText.assign(s.EditCell.data(), len);
    s.CurPos = static_cast<std::int16_t>(CursorAtEnd(s.CurLen));
    s.LineValue = 0;
    s.ErrFlag = FlagClear;
    h.clearLog();

    CheckExpr(s);

    std::optional<Amount> expected = ReferenceLineValue(s.EditText);
    std::string line = "line '" + shown(s.EditText) + "'";
    bool refused = s.ErrFlag == FlagSet;
    if (refused != !expected)
        FailCheck(line + (refused
                              ? " refused, the reference gives " + AmountText(*expected)
                              : " gave " + AmountText(s.LineValue) + ", the reference refuses"));
    if (!refused && s.LineValue != *expected)
        FailCheck(line + " gave " + AmountText(s.LineValue) + ", the reference " +
                  AmountText(*expected));
    if (h.errors() != (refused ? 1 : 0))
        FailCheck(line + (refused ? " refused without one error sound" : " accepted with a sound"));
    return 0;
}
