// The table the window's menu and its list of keys are drawn from: every
// key it names runs the command it names, a menu entry meets the same guards
// as its key, every command a user can run is in it, and its keys read as a
// user reads them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "dispatch/CommandMenu.h"
#include "tests/Harness.h"
#include "tests/RecordingOperations.h"

namespace {

Operations recordingOps(std::vector<std::string>& calls) {
    return RecordingOperations([&calls](const std::string& c) { calls.push_back(c); });
}

// Line 4 of an eleven-line tape, with nothing typed: where every command of
// the table does what it says.
void idleOnAStoredLine(Harness& h) {
    h.s.LastLine = 10;
    h.s.CurLine = 3;
}

TEST(CommandMenu, EveryKeyOfAnEntryRunsItsCommand) {
    for (const MenuEntry& entry : MenuEntries()) {
        for (const KeyStroke& key : entry.keys) {
            Harness h;
            idleOnAStoredLine(h);
            std::vector<std::string> calls;
            const Command ran =
                OnKeyStroke(h.s, key.code, key.modifiers, key.character, recordingOps(calls));
            EXPECT_EQ(ran, entry.command) << entry.words << ": " << KeyName(key);
        }
    }
}

// The menu entry sends its first key: the same operation runs, with the same
// argument.
TEST(CommandMenu, AnEntryRunsWhatItsKeyRuns) {
    for (const MenuEntry& entry : MenuEntries()) {
        Harness byMenu, byKey;
        idleOnAStoredLine(byMenu);
        idleOnAStoredLine(byKey);
        std::vector<std::string> menuCalls, keyCalls;
        const Command ran = OnMenuEntry(byMenu.s, entry, recordingOps(menuCalls));
        EXPECT_EQ(ran, entry.command) << entry.words;
        if (entry.keys.empty()) {
            EXPECT_TRUE(menuCalls.empty()) << entry.words;
            continue;
        }
        const KeyStroke& key = entry.keys.front();
        OnKeyStroke(byKey.s, key.code, key.modifiers, key.character, recordingOps(keyCalls));
        EXPECT_EQ(menuCalls, keyCalls) << entry.words;
        EXPECT_EQ(byMenu.plat.clipboardSet, byKey.plat.clipboardSet) << entry.words;
    }
}

const MenuEntry& entryFor(Command command) {
    for (const MenuEntry& entry : MenuEntries())
        if (entry.command == command)
            return entry;
    throw std::runtime_error("no entry");
}

// In subtotal mode and during a readback the menu does what the keys do:
// Record sounds the error in subtotal mode, the tax line is refused in
// silence, the window's own commands still run.
TEST(CommandMenu, AnEntryMeetsTheGuardsOfItsKey) {
    struct Case {
        const char* name;
        Command entry;
        Flag speaking, subMode;
        std::vector<std::string> calls;
        Command ran;
    } cases[] = {
        {"Record in subtotal mode",
         Command::RecordTape,
         FlagClear,
         FlagSet,
         {"ErrorBeep"},
         Command::ErrorBeep},
        {"tax in subtotal mode", Command::AddTax, FlagClear, FlagSet, {}, Command::None},
        {"tax during a readback", Command::AddTax, FlagSet, FlagClear, {}, Command::None},
        {"copy during a readback", Command::CopyTotal, FlagSet, FlagClear, {}, Command::None},
        {"undo in subtotal mode", Command::UndoChange, FlagClear, FlagSet, {}, Command::None},
        {"quit during a readback", Command::Quit, FlagSet, FlagClear, {}, Command::Quit},
        {"larger in subtotal mode", Command::ZoomIn, FlagClear, FlagSet, {}, Command::ZoomIn},
    };
    for (const Case& c : cases) {
        Harness h;
        idleOnAStoredLine(h);
        h.s.Speaking = c.speaking;
        h.s.SubMode = c.subMode;
        std::vector<std::string> calls;
        EXPECT_EQ(OnMenuEntry(h.s, entryFor(c.entry), recordingOps(calls)), c.ran) << c.name;
        EXPECT_EQ(calls, c.calls) << c.name;
        EXPECT_FALSE(h.plat.clipboardSet) << c.name;
    }
}

// A new command reaches the menu, or is named here as one that is no
// command of its own to look for: typing, the rows' clicks, what a mode
// turns another command into.
TEST(CommandMenu, EveryCommandAUserRunsIsInTheTable) {
    const std::set<Command> notLookedFor{
        Command::None,        Command::LoadState,     Command::ErrorBeep,  Command::KeyChar,
        Command::KeyOperator, Command::ChainOperator, Command::RecallExpr, Command::RecallValue,
        Command::SpeakRange,  Command::StopReadback,  Command::AddLines,
    };
    std::set<Command> listed;
    for (const MenuEntry& entry : MenuEntries())
        listed.insert(entry.command);
    for (int c = 0; c <= static_cast<int>(LastCommand); ++c) {
        const auto command = static_cast<Command>(c);
        EXPECT_NE(listed.count(command) == 1, notLookedFor.count(command) == 1)
            << "command " << c
            << (listed.count(command) ? " is listed and named as not looked for"
                                      : " is neither listed nor named here");
    }
}

TEST(CommandMenu, GroupsComeInOrderAndEntriesReadApart) {
    std::set<std::string> words;
    int group = 0;
    for (const MenuEntry& entry : MenuEntries()) {
        EXPECT_GE(static_cast<int>(entry.group), group) << entry.words;
        group = static_cast<int>(entry.group);
        EXPECT_TRUE(words.insert(entry.words).second) << entry.words << " twice";
    }
    for (MenuGroup g : {MenuGroup::Tape, MenuGroup::Line, MenuGroup::Totals, MenuGroup::File,
                        MenuGroup::View, MenuGroup::Help})
        EXPECT_NE(std::string(MenuGroupWords(g)), "");
}

TEST(CommandMenu, KeysReadAsTheUserReadsThem) {
    const struct {
        KeyStroke key;
        const char* name;
    } cases[] = {
        {{Vk::Letter('R'), Mod::None, 'r'}, "R"},
        {{Vk::Letter('C'), Mod::Ctrl | Mod::Shift, 0}, "Ctrl+Shift+C"},
        {{Vk::PageUp, Mod::None, 0}, "Page Up"},
        {{Vk::F10, Mod::Shift, 0}, "Shift+F10"},
        {{Vk::F1, Mod::None, 0}, "F1"},
        {{Vk::Escape, Mod::None, 0}, "Esc"},
        {{Vk::Enter, Mod::None, Chr::Enter}, "Enter"},
        {{0, Mod::None, '%'}, "%"},
        {{Vk::Plus, Mod::Ctrl, 0}, "Ctrl++"},
        {{Vk::Digit0, Mod::Ctrl, 0}, "Ctrl+0"},
        {{Vk::Menu, Mod::None, 0}, "Menu"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyName(c.key), c.name);
    EXPECT_EQ(KeysText(entryFor(Command::AddTax)), "X or Z");
    EXPECT_EQ(KeysText(entryFor(Command::RedoChange)), "Ctrl+Shift+Z or Ctrl+Y");
    EXPECT_EQ(KeysText(entryFor(Command::ShowAbout)), "");
}

} // namespace
