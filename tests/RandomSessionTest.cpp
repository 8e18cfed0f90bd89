// Random sessions through the dispatcher, from an empty start, the sample
// tape and damaged files, with the checks of the dispatcher's fuzz target
// after every input. Each session is made from its seed, so a failure names
// the seed that brings it back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/fuzz/Checks.h"
#include "tests/fuzz/Session.h"

namespace {

// Inputs weighted as a user's are: mostly digits, operators and Enter, with
// moves, edits, commands, answers and label clicks among them.
std::vector<std::uint8_t> randomSession(std::uint32_t seed, int inputs) {
    std::mt19937 rng(seed);
    static const std::string typed = "0123456789.,+-*/()% =\r\b\r\rTtXxRrCcSsa";
    std::vector<std::uint8_t> bytes;
    bytes.push_back(static_cast<std::uint8_t>(rng() % SessionStartFiles().size()));
    for (int i = 0; i < inputs; ++i) {
        if (rng() % 3 != 0)
            bytes.push_back(static_cast<std::uint8_t>(typed[rng() % typed.size()]));
        else
            bytes.push_back(
                static_cast<std::uint8_t>(0x80 + rng() % 0x42)); // inputs, answers, stops
    }
    return bytes;
}

TEST(RandomSessions, EveryInputKeepsTheTapeSoundAndEveryRecordReloads) {
    constexpr std::uint32_t FirstSeed = 20240601;
    constexpr int Sessions = 300;
    constexpr int Inputs = 300;
    ScratchDir dir;
    for (std::uint32_t seed = FirstSeed; seed < FirstSeed + Sessions; ++seed) {
        dir.empty();
        std::vector<std::uint8_t> bytes = randomSession(seed, Inputs);
        std::string broken = RunSession(bytes.data(), bytes.size(), dir.path());
        ASSERT_EQ(broken, "") << "session of seed " << seed;
    }
}

} // namespace
