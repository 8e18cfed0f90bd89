/*
 * Holds the menu as a table, turns its rows into words and carries out the row picked. Six
 * functions, one for each group, build rows that pair a text with a command and its keystrokes,
 * and MenuEntries joins them once into a list that stays. The first keystroke of a row does double
 * duty: KeysText shows it, and OnMenuEntry sends it through OnKeyStroke as if it were pressed, so
 * that a picked row and its key take one path. The table keeps the source texts, and Tr is applied
 * each time one is asked for.
 */
#include "dispatch/CommandMenu.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace {

// A letter as it is typed: its key and its small letter.
KeyStroke letter(char capital) {
    // The small letter is counted from the capital: 'N' gives 13 + 97 = 110, which is 'n'. This
    // holds only for 'A' to 'Z'.
    return {Vk::Letter(capital), Mod::None, capital - 'A' + 'a'};
}

// A key that types nothing, held with the modifiers.
KeyStroke key(int code, int modifiers = Mod::None) {
    // With 0 for the character, Ctrl+Z carries the code of Z and the Ctrl bit but no 'z'.
    return {code, modifiers, 0};
}

// A key that types a character of its own, as Enter types a carriage return.
KeyStroke typing(int code, int character) {
    return {code, Mod::None, character};
}

// A character alone, from whichever key the keyboard has it on.
KeyStroke character(int c) {
    // Code 0 means that no key is named, and KeyName then shows the character instead.
    return {0, Mod::None, c};
}

// The tape: moving along it, its notes, undo, the readback and Clear.
std::vector<MenuEntry> tapeEntries() {
    using G = MenuGroup;
    // Page up and Page down share Command::PageScroll and differ only in their keys. The command
    // alone does not say which way to scroll, so a pick has to pass the key on.
    return {
        {G::Tape, TrMark("Menu", "Line up"), Command::LineUp, {key(Vk::Up)}},
        {G::Tape, TrMark("Menu", "Line down"), Command::LineDown, {key(Vk::Down)}},
        {G::Tape, TrMark("Menu", "Page up"), Command::PageScroll, {key(Vk::PageUp)}},
        {G::Tape, TrMark("Menu", "Page down"), Command::PageScroll, {key(Vk::PageDown)}},
        {G::Tape, TrMark("Menu", "First line"), Command::GoHome, {key(Vk::Home)}},
        {G::Tape, TrMark("Menu", "End of the tape"), Command::GoEnd, {key(Vk::End)}},
        {G::Tape, TrMark("Menu", "Note on the line"), Command::NoteLine, {letter('N')}},
        {G::Tape, TrMark("Menu", "Undo"), Command::UndoChange, {key(Vk::Letter('Z'), Mod::Ctrl)}},
        {G::Tape,
         TrMark("Menu", "Redo"),
         Command::RedoChange,
         {key(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift), key(Vk::Letter('Y'), Mod::Ctrl)}},
        {G::Tape, TrMark("Menu", "Read the tape aloud"), Command::SpeakTape, {letter('S')}},
        {G::Tape, TrMark("Menu", "Clear the tape"), Command::ClearTape, {key(Vk::Escape)}},
    };
}

// The edit line: storing it, the cursor, erasing, inserting and pasting.
std::vector<MenuEntry> lineEntries() {
    using G = MenuGroup;
    // Command::LineDown is in the tape group too, there under the Down key. Where a row lists two
    // keys, a pick replays the first: Enter and Ctrl+V are sent, while '=' and Shift+Insert are
    // only shown.
    return {
        {G::Line,
         TrMark("Menu", "Store the line and go down"),
         Command::LineDown,
         {typing(Vk::Enter, Chr::Enter), character('=')}},
        {G::Line, TrMark("Menu", "Cursor left"), Command::CursorLeft, {key(Vk::Left)}},
        {G::Line, TrMark("Menu", "Cursor right"), Command::CursorRight, {key(Vk::Right)}},
        {G::Line,
         TrMark("Menu", "Erase the character before the cursor"),
         Command::Backspace,
         {typing(Vk::Backspace, Chr::Backspace)}},
        {G::Line,
         TrMark("Menu", "Insert a space, or a blank line"),
         Command::InsertKey,
         {key(Vk::Insert)}},
        {G::Line,
         TrMark("Menu", "Open a blank line after this one"),
         Command::OpenLine,
         {key(Vk::Enter, Mod::Ctrl)}},
        {G::Line,
         TrMark("Menu", "Delete a character, or an emptied line"),
         Command::DeleteKey,
         {key(Vk::Delete)}},
        {G::Line, TrMark("Menu", "Percent: divide by 100"), Command::KeyPercent, {character('%')}},
        {G::Line,
         TrMark("Menu", "Paste amounts"),
         Command::PasteClipboard,
         {key(Vk::Letter('V'), Mod::Ctrl), key(Vk::Insert, Mod::Shift)}},
    };
}

// The totals: subtotal mode, the tax and copying.
std::vector<MenuEntry> totalsEntries() {
    using G = MenuGroup;
    // X stands before Z, so picking the tax row sends X. The plain Z differs from the Ctrl+Z of
    // Undo in its modifiers and in the 'z' it carries.
    return {
        {G::Totals, TrMark("Menu", "Subtotal mode"), Command::ToggleSubtotal, {letter('T')}},
        {G::Totals,
         TrMark("Menu", "Add the tax line"),
         Command::AddTax,
         {letter('X'), letter('Z')}},
        {G::Totals,
         TrMark("Menu", "Back the tax out of the total"),
         Command::BackOutTax,
         {letter('I')}},
        {G::Totals,
         TrMark("Menu", "Tax rate"),
         Command::SetTaxRate,
         {key(Vk::Letter('T'), Mod::Ctrl)}},
        {G::Totals, TrMark("Menu", "Copy the total"), Command::CopyTotal, {letter('C')}},
        {G::Totals,
         TrMark("Menu", "Copy the whole tape"),
         Command::CopyTape,
         {key(Vk::Letter('C'), Mod::Ctrl | Mod::Shift)}},
    };
}

// The file: Record, printing, the settings, closing the window and quitting.
std::vector<MenuEntry> fileEntries() {
    using G = MenuGroup;
    // The row for a recent tape has an empty key list, so it shows no key and a pick returns its
    // command directly.
    return {
        {G::File, TrMark("Menu", "Record the tape"), Command::RecordTape, {letter('R')}},
        {G::File,
         TrMark("Menu", "Record the tape under a new name"),
         Command::RecordTapeAs,
         {key(Vk::Letter('S'), Mod::Ctrl | Mod::Shift)}},
        {G::File,
         TrMark("Menu", "Open a tape"),
         Command::OpenTape,
         {key(Vk::Letter('O'), Mod::Ctrl)}},
        {G::File, TrMark("Menu", "Open a recent tape"), Command::OpenRecent, {}},
        {G::File, TrMark("Menu", "New tape"), Command::NewTape, {key(Vk::Letter('N'), Mod::Ctrl)}},
        {G::File,
         TrMark("Menu", "Print the tape"),
         Command::PrintRoll,
         {key(Vk::Letter('P'), Mod::Ctrl)}},
        {G::File, TrMark("Menu", "Settings"), Command::OpenSettings, {key(Vk::Comma, Mod::Ctrl)}},
        {G::File,
         TrMark("Menu", "Close the window"),
         Command::CloseWindow,
         {key(Vk::Letter('W'), Mod::Ctrl)}},
        {G::File, TrMark("Menu", "Quit"), Command::Quit, {key(Vk::Letter('Q'), Mod::Ctrl)}},
    };
}

// The view: the window's size.
std::vector<MenuEntry> viewEntries() {
    using G = MenuGroup;
    // Plus and equals are separate codes, so Larger lists both; untranslated, its keys read
    // "Ctrl++ or Ctrl+=".
    return {
        {G::View,
         TrMark("Menu", "Larger"),
         Command::ZoomIn,
         {key(Vk::Plus, Mod::Ctrl), key(Vk::Equals, Mod::Ctrl)}},
        {G::View, TrMark("Menu", "Smaller"), Command::ZoomOut, {key(Vk::Minus, Mod::Ctrl)}},
        {G::View, TrMark("Menu", "Actual size"), Command::ZoomReset, {key(Vk::Digit0, Mod::Ctrl)}},
    };
}

// Help: the keys, the menu and About.
std::vector<MenuEntry> helpEntries() {
    using G = MenuGroup;
    return {
        {G::Help, TrMark("Menu", "All keys"), Command::ShowKeys, {key(Vk::F1)}},
        {G::Help,
         TrMark("Menu", "This menu"),
         Command::ShowMenu,
         {key(Vk::F10, Mod::Shift), key(Vk::Menu)}},
        {G::Help, TrMark("Menu", "About Pennyrow"), Command::ShowAbout, {}},
    };
}

} // namespace

const std::vector<MenuEntry>& MenuEntries() {
    // The lambda runs on the first call only. The list is const and lives until the program ends,
    // so callers may hold on to references to its rows.
    static const std::vector<MenuEntry> entries = [] {
        std::vector<MenuEntry> all;
        // The groups in the order the menu shows them.
        for (std::vector<MenuEntry> (*group)() :
             {tapeEntries, lineEntries, totalsEntries, fileEntries, viewEntries, helpEntries}) {
            // The rows belong to this pass of the loop alone, so they can be moved into the whole
            // list instead of copied.
            std::vector<MenuEntry> rows = group();
            all.insert(all.end(), std::make_move_iterator(rows.begin()),
                       std::make_move_iterator(rows.end()));
        }
        return all;
    }();
    return entries;
}

std::string MenuWords(const MenuEntry& entry) {
    return Tr("Menu", entry.words);
}

std::string MenuGroupWords(MenuGroup group) {
    // In the order of the groups.
    static constexpr const char* Words[] = {
        TrMark("MenuGroup", "Tape"), TrMark("MenuGroup", "Line"), TrMark("MenuGroup", "Totals"),
        TrMark("MenuGroup", "File"), TrMark("MenuGroup", "View"), TrMark("MenuGroup", "Help"),
    };
    // Ties the words to the enumeration: six words require Help to have the value 5. A group put
    // in before Help without its word stops the build, but Help must stay the last group for this
    // to hold.
    static_assert(std::size(Words) == static_cast<std::size_t>(MenuGroup::Help) + 1);
    return Tr("MenuGroup", Words[static_cast<std::size_t>(group)]);
}

namespace {

// The keys a user knows by a name, by their codes.
constexpr std::pair<int, const char*> KeyWords[] = {
    {Vk::Backspace, TrMark("Keys", "Backspace")},
    {Vk::Enter, TrMark("Keys", "Enter")},
    {Vk::Escape, TrMark("Keys", "Esc")},
    {Vk::PageUp, TrMark("Keys", "Page Up")},
    {Vk::PageDown, TrMark("Keys", "Page Down")},
    {Vk::End, TrMark("Keys", "End")},
    {Vk::Home, TrMark("Keys", "Home")},
    {Vk::Left, TrMark("Keys", "Left")},
    {Vk::Up, TrMark("Keys", "Up")},
    {Vk::Right, TrMark("Keys", "Right")},
    {Vk::Down, TrMark("Keys", "Down")},
    {Vk::Insert, TrMark("Keys", "Insert")},
    {Vk::Delete, TrMark("Keys", "Delete")},
    {Vk::Menu, TrMark("Keys", "Menu")},
    {Vk::Plus, "+"},
    {Vk::Minus, "-"},
    {Vk::Equals, "="},
    {Vk::Comma, ","},
};

// The named keys are looked up first; the ranges below cover keys whose names follow from their
// codes.
std::string codeName(int code) {
    for (const auto& [named, name] : KeyWords)
        if (named == code)
            return Tr("Keys", name);
    // The code of a letter or digit key is also its ASCII character, so a cast is enough to name
    // it.
    if (code >= Vk::LetterA && code <= Vk::LetterZ)
        return std::string(1, static_cast<char>(code));
    if (code >= Vk::Digit0 && code <= Vk::Digit0 + 9)
        return std::string(1, static_cast<char>(code));
    // The function keys have consecutive codes: F10 lies 9 above F1, and 9 + 1 gives "F10".
    if (code >= Vk::F1 && code <= Vk::F12)
        return "F" + std::to_string(code - Vk::F1 + 1);
    // A code without a name gives empty text, which would leave "Ctrl+" with nothing after it. A
    // key newly used in the menu therefore needs an entry in KeyWords unless a range above covers
    // it.
    return "";
}

} // namespace

std::string KeyName(const KeyStroke& key) {
    // The modifiers by the names the keyboard gives them, each joined by a
    // "+" to the key it holds, as the desktop writes a key in every language.
    std::string name;
    // The modifiers are bits that can be combined, so each is tested by itself. The order of the
    // tests fixes the order shown: Ctrl and Shift with Z read "Ctrl+Shift+Z".
    if ((key.modifiers & Mod::Ctrl) != 0)
        name += Tr("Keys", "Ctrl") + "+";
    if ((key.modifiers & Mod::Shift) != 0)
        name += Tr("Keys", "Shift") + "+";
    if ((key.modifiers & Mod::Alt) != 0)
        name += Tr("Keys", "Alt") + "+";
    // The code goes before the character because some strokes have both: Enter must show its name,
    // not the carriage return it types, and the N key shows as "N" although it types 'n'.
    if (key.code != 0)
        return name + codeName(key.code);
    // The characters the menu names are all plain ASCII.
    return name + std::string(1, static_cast<char>(key.character));
}

std::string KeysText(const MenuEntry& entry) {
    std::string text;
    // Each further key is joined to the text so far, so Redo becomes "Ctrl+Shift+Z or Ctrl+Y" when
    // untranslated. A row without keys gives empty text.
    for (const KeyStroke& key : entry.keys)
        text = text.empty() ? KeyName(key) : Fill(Tr("Keys", "%1 or %2"), text, KeyName(key));
    return text;
}

// For a row with keys the result is what OnKeyStroke returns, and the row's own command is not
// consulted. Its command and its first key must therefore agree in the table.
Command OnMenuEntry(State& s, const MenuEntry& entry, const Operations& ops) {
    // This check also guards front() below, which must not be called on an empty list.
    if (entry.keys.empty())
        return entry.command;
    const KeyStroke& key = entry.keys.front();
    return OnKeyStroke(s, key.code, key.modifiers, key.character, ops);
}
