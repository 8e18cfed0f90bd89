// The keypad: the 26 keys at their fixed pixel places, each named as the
// calculator names it ("BtnAc", "BtnNum55") and each a click into the
// dispatcher. No key takes the focus.
#pragma once

#include <QPushButton>
#include <functional>

#include "dispatch/Dispatch.h"

// A key of the keypad. The keys have a class of their own so that the
// application gives them their colours all at once, as one palette, which
// the style's cache of drawn key faces can hold to.
class KeypadKey : public QPushButton {
    Q_OBJECT

  public:
    KeypadKey(const QString& caption, QWidget* window);
};

// Builds the keys in `window`; a click calls `clicked` with the button and
// its index (the character code of BtnNum and BtnOp, 0 for the others).
void BuildKeypad(QWidget* window, const std::function<void(Button, int)>& clicked);

// The space a key's face keeps from either side of the key, in pixels.
constexpr int KeyFaceMargin = 2;
// The key's face fits it in the font it is drawn in.
bool FitsItsKey(const QPushButton* key);
