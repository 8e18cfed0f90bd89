// The modules are found beside the program, wherever it was started from,
// and a module or entry that is not there gives nothing rather than a crash.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/DesktopPaths.h"
#include "host/ProgramModule.h"
#include "tests/BuildPaths.h"

namespace {

using Answer = int (*)();

TEST(ProgramModule, LoadsFromBesideTheProgramWhateverTheWorkingFolder) {
    // The tests run beside the driver; the folder they start in is another.
    EXPECT_EQ(OwnProgramDir(), std::filesystem::path(ScriptProgram).parent_path().string());
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    const ProgramModule fixture("pennyrow-fixture.so");
    std::filesystem::current_path(before);
    ASSERT_TRUE(fixture.loaded());
    const Answer answer = fixture.entry<Answer>("PennyrowFixtureAnswer");
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_EQ(fixture.entry<Answer>("PennyrowNoSuchEntry"), nullptr);
}

TEST(ProgramModule, AMissingModuleGivesNoEntries) {
    const ProgramModule missing("pennyrow-not-built.so");
    EXPECT_FALSE(missing.loaded());
    EXPECT_EQ(missing.entry<Answer>("PennyrowFixtureAnswer"), nullptr);
}

} // namespace
