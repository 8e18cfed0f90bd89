// Fuzz target: the dispatcher on any sequence of inputs, from any of the
// starting files (see Session.h for how bytes become inputs).
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/Checks.h"
#include "tests/fuzz/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScratchDir dir;
    dir.empty();
    std::string broken = RunSession(data, size, dir.path());
    if (!broken.empty())
        FailCheck(broken);
    return 0;
}
