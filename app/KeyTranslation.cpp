#include "app/KeyTranslation.h"

namespace {

// The keys that have a code of their own and type what they always type,
// whatever the desktop hands them as text (it gives Delete a DEL): the
// navigation keys nothing, Enter and Backspace their control characters,
// with Ctrl or without.
struct NamedKey {
    int key; // Qt::Key
    int code;
    int character;
};

constexpr NamedKey NamedKeys[] = {
    {Qt::Key_PageUp, Vk::PageUp, 0},
    {Qt::Key_PageDown, Vk::PageDown, 0},
    {Qt::Key_End, Vk::End, 0},
    {Qt::Key_Home, Vk::Home, 0},
    {Qt::Key_Left, Vk::Left, 0},
    {Qt::Key_Up, Vk::Up, 0},
    {Qt::Key_Right, Vk::Right, 0},
    {Qt::Key_Down, Vk::Down, 0},
    {Qt::Key_Insert, Vk::Insert, 0},
    {Qt::Key_Delete, Vk::Delete, 0},
    {Qt::Key_Escape, Vk::Escape, 0},
    {Qt::Key_Return, Vk::Enter, Chr::Enter},
    {Qt::Key_Enter, Vk::Enter, Chr::Enter},
    {Qt::Key_Backspace, Vk::Backspace, Chr::Backspace},
};

// The keys that have a code of their own for the window's chords (its size,
// its menu) and type whatever their text says: "+" types a plus.
struct CodedKey {
    int key; // Qt::Key
    int code;
};

constexpr CodedKey CodedKeys[] = {
    {Qt::Key_Plus, Vk::Plus}, {Qt::Key_Minus, Vk::Minus}, {Qt::Key_Equal, Vk::Equals},
    {Qt::Key_Menu, Vk::Menu}, {Qt::Key_Comma, Vk::Comma},
};

// The code of any other key: the letters and digits (for the chords), the
// function keys and the coded keys; 0 for a key the KeyDown table cannot
// name.
int rangeCode(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Vk::LetterA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Vk::Digit0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Vk::F1 + (key - Qt::Key_F1);
    for (const CodedKey& coded : CodedKeys)
        if (coded.key == key)
            return coded.code;
    return 0;
}

int modifierBits(Qt::KeyboardModifiers held) {
    int bits = Mod::None;
    if (held & Qt::ShiftModifier)
        bits |= Mod::Shift;
    if (held & Qt::ControlModifier)
        bits |= Mod::Ctrl;
    if (held & Qt::AltModifier)
        bits |= Mod::Alt;
    return bits;
}

// The character a key's text typed, or 0. A letter or digit held with Ctrl
// or Alt is a chord, not typing.
int typedChar(const QString& text, int modifiers) {
    if (text.isEmpty() || (modifiers & (Mod::Ctrl | Mod::Alt)) != 0)
        return 0;
    const char16_t c = text.front().unicode();
    return c < 32 || c == 127 ? 0 : c;
}

} // namespace

std::optional<KeyStroke> TranslateKey(int key, const QString& text, Qt::KeyboardModifiers held) {
    KeyStroke stroke;
    stroke.modifiers = modifierBits(held);
    stroke.code = rangeCode(key);
    stroke.character = typedChar(text, stroke.modifiers);
    for (const NamedKey& named : NamedKeys) {
        if (named.key == key) {
            stroke.code = named.code;
            stroke.character = named.character;
        }
    }
    if (stroke.code == 0 && stroke.character == 0)
        return std::nullopt;
    return stroke;
}
