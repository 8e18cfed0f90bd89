// Fuzz target: the state file loader on any bytes. The start must be sound
// (the invariants and every label); a Record then writes a file that loads
// again as the same tape, and a Record of that writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dispatch/Dispatch.h"
#include "tests/Harness.h"
#include "tests/fuzz/Checks.h"

namespace {

// Starts the calculator on the file in `dir` and records it at once.
std::string startAndRecord(Harness& h, const ScratchDir& dir, const std::string& when) {
    h.load();
    std::string broken = BrokenInvariant(h.s, h.plat);
    if (!broken.empty())
        FailCheck(when + ": " + broken);
    if (h.s.CurLine != 0 || h.s.TopLine != 0)
        FailCheck(when + ": line 0 is not current at the top");
    h.clearLog();
    OnClick(h.s, Button::BtnRec); // any question is answered OK
    if (h.errors() != 0)
        FailCheck(when + ": Record sounded the error");
    return ReadBytes(dir.stateFile());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchDir dir;
    dir.empty();
    WriteBytes(dir.stateFile(), std::string(reinterpret_cast<const char*>(data), size));

    Harness first(dir.path());
    std::string recorded = startAndRecord(first, dir, "loading the file");

    Harness second(dir.path());
    std::string again = startAndRecord(second, dir, "loading the recorded file");
    std::string diff = TapeDifference(first.s, second.s);
    if (!diff.empty())
        FailCheck(diff);
    if (again != recorded)
        FailCheck("a second Record wrote other bytes");
    return 0;
}
