// Two headless drivers on one folder, their lines interleaved as two users'
// would be: no Record loses a line the other recorded, and the Record that
// keeps the other's file says so.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/BuildPaths.h"
#include "tests/DriverProcess.h"
#include "tests/Files.h"

namespace fs = std::filesystem;

namespace {

bool mentions(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

TEST(TwoDrivers, InterleavedRecordsLoseNoLine) {
    TempDir dir;
    DriverProcess a(ScriptProgram, dir.str());
    DriverProcess b(ScriptProgram, dir.str());
    ASSERT_TRUE(a.running() && b.running());

    a.send("type 100");
    b.send("type 7");
    a.send("press 13");
    b.send("press 13");
    a.send("type 200");
    a.send("press 13");
    EXPECT_FALSE(mentions(a.send("click BtnRec"), "kept as"));
    const std::string second = b.send("click BtnRec");
    EXPECT_TRUE(mentions(second, "changed by another window or program")) << second;
    a.send("type 300");
    const std::string third = a.send("click BtnRec");
    EXPECT_TRUE(mentions(third, "changed by another window or program")) << third;

    // Every line either typed is in the tape file or in a kept file.
    std::string everything;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        everything += ReadBytes(entry.path()) + "\n";
    for (const char* line : {"100\r\n", "200\r\n", "300\r\n", "7\r\n"})
        EXPECT_TRUE(mentions(everything, line)) << line << " lost";
    EXPECT_TRUE(fs::exists(dir.sub("Pennyr20.replaced-20000101-000000.txt")));
    EXPECT_TRUE(fs::exists(dir.sub("Pennyr20.replaced-20000101-000000-2.txt")));
}

} // namespace
