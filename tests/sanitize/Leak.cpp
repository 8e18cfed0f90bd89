// Loses a block on purpose: the sanitizer build's test of it passes only
// when the leak checker reports the loss, so that a run which has leak
// checking turned off fails instead of passing in silence.
#include <cstdio>

namespace {
volatile char* lost = nullptr;
}

int main() {
    lost = new char[64];
    lost[0] = 1;
    lost = nullptr;
    std::puts("leaked 64 bytes");
    return 0;
}
