// The commands as a user finds them: in groups, in words, with their keys.
// The window's menu and its list of keys are both drawn from this one table,
// and a menu entry sends the very key stroke its key does, so that it meets
// the same guards.
#pragma once

#include <string>
#include <vector>

#include "dispatch/Dispatch.h"
#include "tape/Keys.h"
#include "tape/Translate.h"

enum class MenuGroup { Tape, Line, Totals, File, View, Help };

struct MenuEntry {
    MenuGroup group;
    // What the command does, as the menu says it in English; MenuWords says
    // it in the user's language.
    const char* words;
    Command command; // what its keys run while the calculator is idle
    // Its keys, the first the one the menu entry sends; none for a command
    // only the menu has.
    std::vector<KeyStroke> keys;
};

// Every command, in the order of the groups and, within a group, as the menu
// lists them.
const std::vector<MenuEntry>& MenuEntries();

// What an entry's command does, as the menu shows it: "Line up".
std::string MenuWords(const MenuEntry& entry);

// The group's name as the menu shows it: "Tape", "Totals".
std::string MenuGroupWords(MenuGroup group);

// A key as the user reads it: "R", "Ctrl+Shift+C", "Page Up", "Shift+F10",
// "%" for a key that only types its character.
std::string KeyName(const KeyStroke& key);

// All of an entry's keys: "X or Z", "Ctrl+Shift+Z or Ctrl+Y"; empty for none.
std::string KeysText(const MenuEntry& entry);

// The menu entry chosen: its first key's stroke, through the dispatcher as
// the key itself goes; an entry without a key reports its command, which
// only the window acts on. It returns the command it ran.
Command OnMenuEntry(State& s, const MenuEntry& entry, const Operations& ops = RealOperations());
