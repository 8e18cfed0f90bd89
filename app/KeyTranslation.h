// A key as the toolkit reports it, turned into the key stroke the dispatcher
// takes: the key's code (tape/Keys.h), the modifiers held and the character
// it typed. It depends on nothing but the three values of the key event.
#pragma once

#include <QString>
#include <optional>

#include "tape/Keys.h"

// The stroke of a toolkit key (Qt::Key), the text it typed and the modifiers
// held; nothing for a key that has no code and types nothing (a lone Shift,
// a dead key).
std::optional<KeyStroke> TranslateKey(int key, const QString& text, Qt::KeyboardModifiers held);
