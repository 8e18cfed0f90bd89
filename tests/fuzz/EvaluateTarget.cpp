// Fuzz target: the expression check and evaluation on an edit line of up to
// 20 cells holding any bytes. A refused line sounds the error once and leaves
// LineValue as it was; an accepted one is silent, in whole cents and within
// the limit (rounding may carry it onto 10^12, which the commit refuses).
#include <cstddef>
#include <cstdint>
#include <string>

#include "eval/Evaluate.h"
#include "tests/Harness.h"
#include "tests/fuzz/Checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness h;
    constexpr Amount Untouched = 123456789; // no line rounds to this
    State& s = h.s;
    std::size_t len = size < EditSize ? size : EditSize;
    for (std::size_t i = 0; i < len; ++i)
        s.EditCell[i] = static_cast<char>(data[i]);
    s.CurLen = static_cast<std::int16_t>(len);
    s.EditText.assign(s.EditCell.data(), len);
    s.CurPos = static_cast<std::int16_t>(CursorAtEnd(s.CurLen));
    s.LineValue = Untouched;
    s.ErrFlag = FlagClear;
    h.clearLog();

    CheckExpr(s);

    std::string line = "line '" + s.EditText + "'";
    if (!h.plat.drawn.empty() || h.plat.beeps != 0)
        FailCheck(line + " drew or beeped");
    if (s.ErrFlag == FlagSet) {
        if (h.plat.sounds != std::vector<std::string>{"err.wav"})
            FailCheck(line + " refused without exactly one error sound");
        if (s.LineValue != Untouched)
            FailCheck(line + " refused but changed LineValue");
        return 0;
    }
    if (s.ErrFlag != FlagClear)
        FailCheck(line + " left ErrFlag " + std::to_string(s.ErrFlag));
    if (!h.plat.sounds.empty())
        FailCheck(line + " accepted with a sound");
    if (s.LineValue % (AmountScale / 100) != 0)
        FailCheck(line + " gave " + AmountText(s.LineValue) + ", not whole cents");
    if (AmountToDouble(s.LineValue) > AmountLimit || AmountToDouble(s.LineValue) < -AmountLimit)
        FailCheck(line + " gave " + AmountText(s.LineValue) + ", beyond the limit");
    return 0;
}
