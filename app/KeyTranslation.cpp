#include "app/KeyTranslation.h"

namespace {

// The key's virtual-key number: the navigation keys, the letters and digits
// (for the chords), Enter, Esc, Backspace and the function keys; 0 for any
// other key.
int virtualKey(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        return Vk::PageUp;
    case Qt::Key_PageDown:
        return Vk::PageDown;
    case Qt::Key_End:
        return Vk::End;
    case Qt::Key_Home:
        return Vk::Home;
    case Qt::Key_Left:
        return Vk::Left;
    case Qt::Key_Up:
        return Vk::Up;
    case Qt::Key_Right:
        return Vk::Right;
    case Qt::Key_Down:
        return Vk::Down;
    case Qt::Key_Insert:
        return Vk::Insert;
    case Qt::Key_Delete:
        return Vk::Delete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Vk::Enter;
    case Qt::Key_Escape:
        return Vk::Escape;
    case Qt::Key_Backspace:
        return Vk::Backspace;
    default:
        break;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Vk::LetterA + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Vk::Digit0 + (key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return Vk::F1 + (key - Qt::Key_F1);
    return 0;
}

// The navigation keys type nothing, though the desktop hands Delete a DEL
// character.
bool typesNothing(int key) {
    switch (key) {
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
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

// The character a key typed, or 0. A letter or digit held with Ctrl or Alt
// is a chord, not typing.
int typedChar(int key, const QString& text, int modifiers) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return Chr::Enter;
    if (key == Qt::Key_Backspace)
        return Chr::Backspace;
    if (typesNothing(key) || text.isEmpty() || (modifiers & (Mod::Ctrl | Mod::Alt)) != 0)
        return 0;
    const char16_t c = text.front().unicode();
    return c < 32 || c == 127 ? 0 : c;
}

} // namespace

std::optional<KeyStroke> TranslateKey(int key, const QString& text, Qt::KeyboardModifiers held) {
    KeyStroke stroke;
    stroke.code = virtualKey(key);
    stroke.modifiers = modifierBits(held);
    stroke.character = typedChar(key, text, stroke.modifiers);
    if (stroke.code == 0 && stroke.character == 0)
        return std::nullopt;
    return stroke;
}
