// The driver's `key` line: a key with modifiers acts exactly as its KeyDown
// and the KeyPress of the character it types, as the window delivers them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/Files.h"
#include "tools/ScriptDriver.h"

namespace {

// The last line the driver prints for a session on an empty tape.
std::string lastLine(const std::string& events) {
    TempDir dir;
    std::istringstream in(events);
    std::ostringstream out;
    RunScript(dir.str(), in, out);
    std::string text = out.str();
    text.pop_back();
    return text.substr(text.rfind('\n') + 1);
}

// The effects printed for the last event, without its "in".
std::string effectsOf(const std::string& events) {
    std::string line = lastLine(events);
    return line.substr(line.find(",\"sounds\""));
}

TEST(DriverKeys, AKeyIsItsKeyDownAndTheCharacterItTypes) {
    const std::string tape = "type 12*3\npress 13\ntype 4\n";
    struct {
        const char* combo;
        const char* same; // the same input as down, press and click lines
    } rows[] = {
        {"x", "down 88\npress 120"},
        {"shift+x", "down 88\npress 88"},
        {"ctrl+x", "down 88"},
        {"alt+x", "down 88"},
        {"ctrl+shift+x", "down 88"},
        {"c", "down 67\npress 99"},
        {"5", "down 53\npress 53"},
        {"shift+8", "down 56\npress 42"},
        {"shift+5", "down 53\npress 37"},
        {"ctrl+5", "down 53"},
        {"enter", "down 13\npress 13"},
        // Ctrl+Enter opens a line as Insert does at the end of a line.
        {"ctrl+enter", "down 45"},
        {"backspace", "down 8\npress 8"},
        {"delete", "down 46"},
        {"ctrl+delete", "down 46"},
        {"shift+up", "down 38"},
        {"home", "down 36"},
        {"pageup", "down 33"},
        {"f5", "down 116"},
        {"esc", "down 27\nclick BtnAc"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.combo);
        const std::string viaKey = tape + "key " + row.combo + "\ndump\n";
        const std::string viaCodes = tape + row.same + "\ndump\n";
        const std::string dumped = lastLine(viaKey);
        EXPECT_EQ(dumped, lastLine(viaCodes));
        EXPECT_EQ(dumped.find("error"), std::string::npos) << dumped;
    }
    // One key prints one line with the effects of both of its events.
    EXPECT_EQ(effectsOf(tape + "key shift+8"), effectsOf(tape + "press 42"));
}

TEST(DriverKeys, WhatIsNoKeyIsRefusedAndChangesNothing) {
    for (const char* combo : {"key", "key ", "key hyper+z", "key ctrl+ctrl+z", "key ctrl+",
                              "key f13", "key f0", "key zz", "key Z", "key ctrl+z extra"}) {
        SCOPED_TRACE(combo);
        const std::string line = lastLine(std::string("type 7\n") + combo + "\n");
        EXPECT_NE(line.find("\"error\":"), std::string::npos) << line;
        EXPECT_EQ(lastLine(std::string("type 7\n") + combo + "\ndump\n"),
                  lastLine("type 7\ndump\n"));
    }
}

} // namespace
