#include "dispatch/CommandMenu.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// A letter as it is typed: its key and its small letter.
KeyStroke letter(char capital) {
    return {Vk::Letter(capital), Mod::None, capital - 'A' + 'a'};
}

// A key that types nothing, held with the modifiers.
KeyStroke key(int code, int modifiers = Mod::None) {
    return {code, modifiers, 0};
}

// A key that types a character of its own, as Enter types a carriage return.
KeyStroke typing(int code, int character) {
    return {code, Mod::None, character};
}

// A character alone, from whichever key the keyboard has it on.
KeyStroke character(int c) {
    return {0, Mod::None, c};
}

} // namespace

const std::vector<MenuEntry>& MenuEntries() {
    using G = MenuGroup;
    static const std::vector<MenuEntry> entries{
        {G::Tape, "Line up", Command::LineUp, {key(Vk::Up)}},
        {G::Tape, "Line down", Command::LineDown, {key(Vk::Down)}},
        {G::Tape, "Page up", Command::PageScroll, {key(Vk::PageUp)}},
        {G::Tape, "Page down", Command::PageScroll, {key(Vk::PageDown)}},
        {G::Tape, "First line", Command::GoHome, {key(Vk::Home)}},
        {G::Tape, "End of the tape", Command::GoEnd, {key(Vk::End)}},
        {G::Tape, "Note on the line", Command::NoteLine, {letter('N')}},
        {G::Tape, "Undo", Command::UndoChange, {key(Vk::Letter('Z'), Mod::Ctrl)}},
        {G::Tape,
         "Redo",
         Command::RedoChange,
         {key(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift), key(Vk::Letter('Y'), Mod::Ctrl)}},
        {G::Tape, "Read the tape aloud", Command::SpeakTape, {letter('S')}},
        {G::Tape, "Clear the tape", Command::ClearTape, {key(Vk::Escape)}},

        {G::Line,
         "Store the line and go down",
         Command::LineDown,
         {typing(Vk::Enter, Chr::Enter), character('=')}},
        {G::Line, "Cursor left", Command::CursorLeft, {key(Vk::Left)}},
        {G::Line, "Cursor right", Command::CursorRight, {key(Vk::Right)}},
        {G::Line,
         "Erase the character before the cursor",
         Command::Backspace,
         {typing(Vk::Backspace, Chr::Backspace)}},
        {G::Line, "Insert a space, or a blank line", Command::InsertKey, {key(Vk::Insert)}},
        {G::Line,
         "Open a blank line after this one",
         Command::OpenLine,
         {key(Vk::Enter, Mod::Ctrl)}},
        {G::Line, "Delete a character, or an emptied line", Command::DeleteKey, {key(Vk::Delete)}},
        {G::Line, "Percent: divide by 100", Command::KeyPercent, {character('%')}},
        {G::Line,
         "Paste amounts",
         Command::PasteClipboard,
         {key(Vk::Letter('V'), Mod::Ctrl), key(Vk::Insert, Mod::Shift)}},

        {G::Totals, "Subtotal mode", Command::ToggleSubtotal, {letter('T')}},
        {G::Totals, "Add the tax line", Command::AddTax, {letter('X'), letter('Z')}},
        {G::Totals, "Back the tax out of the total", Command::BackOutTax, {letter('I')}},
        {G::Totals, "Tax rate", Command::SetTaxRate, {key(Vk::Letter('T'), Mod::Ctrl)}},
        {G::Totals, "Copy the total", Command::CopyTotal, {letter('C')}},
        {G::Totals,
         "Copy the whole tape",
         Command::CopyTape,
         {key(Vk::Letter('C'), Mod::Ctrl | Mod::Shift)}},

        {G::File, "Record the tape", Command::RecordTape, {letter('R')}},
        {G::File, "Print the tape", Command::PrintRoll, {key(Vk::Letter('P'), Mod::Ctrl)}},
        {G::File, "Settings", Command::OpenSettings, {key(Vk::Comma, Mod::Ctrl)}},
        {G::File, "Close the window", Command::CloseWindow, {key(Vk::Letter('W'), Mod::Ctrl)}},
        {G::File, "Quit", Command::Quit, {key(Vk::Letter('Q'), Mod::Ctrl)}},

        {G::View,
         "Larger",
         Command::ZoomIn,
         {key(Vk::Plus, Mod::Ctrl), key(Vk::Equals, Mod::Ctrl)}},
        {G::View, "Smaller", Command::ZoomOut, {key(Vk::Minus, Mod::Ctrl)}},
        {G::View, "Actual size", Command::ZoomReset, {key(Vk::Digit0, Mod::Ctrl)}},

        {G::Help, "All keys", Command::ShowKeys, {key(Vk::F1)}},
        {G::Help, "This menu", Command::ShowMenu, {key(Vk::F10, Mod::Shift), key(Vk::Menu)}},
        {G::Help, "About Pennyrow", Command::ShowAbout, {}},
    };
    return entries;
}

const char* MenuGroupWords(MenuGroup group) {
    // In the order of the groups.
    static constexpr const char* Words[] = {"Tape", "Line", "Totals", "File", "View", "Help"};
    static_assert(std::size(Words) == static_cast<std::size_t>(MenuGroup::Help) + 1);
    return Words[static_cast<std::size_t>(group)];
}

namespace {

// The keys a user knows by a name, by their codes.
constexpr std::pair<int, const char*> KeyWords[] = {
    {Vk::Backspace, "Backspace"},
    {Vk::Enter, "Enter"},
    {Vk::Escape, "Esc"},
    {Vk::PageUp, "Page Up"},
    {Vk::PageDown, "Page Down"},
    {Vk::End, "End"},
    {Vk::Home, "Home"},
    {Vk::Left, "Left"},
    {Vk::Up, "Up"},
    {Vk::Right, "Right"},
    {Vk::Down, "Down"},
    {Vk::Insert, "Insert"},
    {Vk::Delete, "Delete"},
    {Vk::Menu, "Menu"},
    {Vk::Plus, "+"},
    {Vk::Minus, "-"},
    {Vk::Equals, "="},
    {Vk::Comma, ","},
};

std::string codeName(int code) {
    for (const auto& [named, name] : KeyWords)
        if (named == code)
            return name;
    if (code >= Vk::LetterA && code <= Vk::LetterZ)
        return std::string(1, static_cast<char>(code));
    if (code >= Vk::Digit0 && code <= Vk::Digit0 + 9)
        return std::string(1, static_cast<char>(code));
    if (code >= Vk::F1 && code <= Vk::F12)
        return "F" + std::to_string(code - Vk::F1 + 1);
    return "";
}

} // namespace

std::string KeyName(const KeyStroke& key) {
    std::string name;
    if ((key.modifiers & Mod::Ctrl) != 0)
        name += "Ctrl+";
    if ((key.modifiers & Mod::Shift) != 0)
        name += "Shift+";
    if ((key.modifiers & Mod::Alt) != 0)
        name += "Alt+";
    if (key.code != 0)
        return name + codeName(key.code);
    // The characters the menu names are all plain ASCII.
    return name + std::string(1, static_cast<char>(key.character));
}

std::string KeysText(const MenuEntry& entry) {
    std::string text;
    for (const KeyStroke& key : entry.keys) {
        if (!text.empty())
            text += " or ";
        text += KeyName(key);
    }
    return text;
}

Command OnMenuEntry(State& s, const MenuEntry& entry, const Operations& ops) {
    if (entry.keys.empty())
        return entry.command;
    const KeyStroke& key = entry.keys.front();
    return OnKeyStroke(s, key.code, key.modifiers, key.character, ops);
}
