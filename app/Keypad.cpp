/*
 * Turns a fixed table of keys into push buttons owned by the window, all reporting to one callback
 * that is told which key was clicked. BuildKeypad works in two passes: it first makes every button
 * with its place, words, font and connection, then measures the faces and gives the small font to
 * those too wide for their key. Nothing is kept here afterwards; the buttons are found again by
 * their object names.
 */
#include "app/Keypad.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <QCoreApplication>
#include <QRect>

#include "app/Accessible.h"
#include "app/PixelFont.h"

namespace {

// Window means that the key is given no font of its own and takes the one it inherits.
enum class KeyFont { Window, Small, Courier };

struct KeySpec {
    // Becomes the object name, by which KeyWordsFor finds the words for a screen reader.
    const char* name;
    // The key's face; a translation is as short, so that it fits the key.
    const char* caption;
    Button button;
    int index;
    // Left, top, width and height in the window's pixels: {16, 144, 33, 25} covers x from 16 to 48
    // and y from 144 to 168.
    QRect rect;
    KeyFont font;
};

// QT_TRANSLATE_NOOP only marks a caption for the translators; the lookup happens in BuildKeypad,
// so a translator has to be installed before that runs.
const KeySpec Keypad[] = {
    {"BtnAc",
     QT_TRANSLATE_NOOP("Keypad", "Clr"),
     Button::BtnAc,
     0,
     {16, 144, 33, 25},
     KeyFont::Small},
    {"BtnRec",
     QT_TRANSLATE_NOOP("Keypad", "Rec"),
     Button::BtnRec,
     0,
     {16, 176, 33, 25},
     KeyFont::Small},
    {"BtnCk",
     QT_TRANSLATE_NOOP("Keypad", "Sd"),
     Button::BtnCk,
     0,
     {16, 208, 33, 27},
     KeyFont::Window},
    {"BtnTax",
     QT_TRANSLATE_NOOP("Keypad", "Tax"),
     Button::BtnTax,
     0,
     {16, 240, 33, 25},
     KeyFont::Small},
    {"BtnNum55", "7", Button::BtnNum, 55, {64, 144, 33, 25}, KeyFont::Window},
    {"BtnNum56", "8", Button::BtnNum, 56, {104, 144, 33, 25}, KeyFont::Window},
    {"BtnNum57", "9", Button::BtnNum, 57, {144, 144, 33, 25}, KeyFont::Window},
    {"BtnNum52", "4", Button::BtnNum, 52, {64, 176, 33, 26}, KeyFont::Window},
    {"BtnNum53", "5", Button::BtnNum, 53, {104, 176, 33, 25}, KeyFont::Window},
    {"BtnNum54", "6", Button::BtnNum, 54, {144, 176, 33, 25}, KeyFont::Window},
    {"BtnNum49", "1", Button::BtnNum, 49, {64, 208, 33, 25}, KeyFont::Window},
    {"BtnNum50", "2", Button::BtnNum, 50, {104, 208, 33, 25}, KeyFont::Window},
    {"BtnNum51", "3", Button::BtnNum, 51, {144, 208, 33, 25}, KeyFont::Window},
    {"BtnNum48", "0", Button::BtnNum, 48, {72, 240, 57, 25}, KeyFont::Window},
    {"BtnNum46", ".", Button::BtnNum, 46, {144, 240, 33, 25}, KeyFont::Window},
    {"BtnIns",
     QT_TRANSLATE_NOOP("Keypad", "Ins"),
     Button::BtnIns,
     0,
     {192, 144, 33, 26},
     KeyFont::Small},
    {"BtnLeft",
     QT_TRANSLATE_NOOP("Keypad", "Lt"),
     Button::BtnLeft,
     0,
     {192, 176, 33, 25},
     KeyFont::Window},
    {"BtnOp42", "*", Button::BtnOp, 42, {192, 208, 33, 25}, KeyFont::Courier},
    {"BtnOp43", "+", Button::BtnOp, 43, {192, 240, 33, 25}, KeyFont::Window},
    {"BtnDel",
     QT_TRANSLATE_NOOP("Keypad", "Del"),
     Button::BtnDel,
     0,
     {232, 144, 33, 25},
     KeyFont::Small},
    {"BtnRight",
     QT_TRANSLATE_NOOP("Keypad", "Rt"),
     Button::BtnRight,
     0,
     {232, 176, 33, 25},
     KeyFont::Window},
    {"BtnOp47", "/", Button::BtnOp, 47, {232, 208, 33, 25}, KeyFont::Courier},
    {"BtnOp45", "-", Button::BtnOp, 45, {232, 240, 33, 25}, KeyFont::Window},
    {"BtnHome",
     QT_TRANSLATE_NOOP("Keypad", "End"),
     Button::BtnHome,
     0,
     {280, 144, 33, 25},
     KeyFont::Small},
    {"BtnUp",
     QT_TRANSLATE_NOOP("Keypad", "Up"),
     Button::BtnUp,
     0,
     {280, 176, 33, 25},
     KeyFont::Window},
    {"BtnDown",
     QT_TRANSLATE_NOOP("Keypad", "Dn"),
     Button::BtnDown,
     0,
     {280, 208, 33, 57},
     KeyFont::Window},
};

} // namespace

// A key 33 pixels wide has 33 - 2 * 2 = 29 pixels for its face: an advance of 29 fits, one of 30
// does not. The answer holds for the font the key has at the time of the call.
bool FitsItsKey(const QPushButton* key) {
    return key->fontMetrics().horizontalAdvance(key->text()) <= key->width() - 2 * KeyFaceMargin;
}

// A click must not move the keyboard focus away from where the user types, and Enter must not
// press a key of the pad.
KeypadKey::KeypadKey(const QString& caption, QWidget* window) : QPushButton(caption, window) {
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
}

void BuildKeypad(QWidget* window, const std::function<void(Button, int)>& clicked) {
    const QFont small = PixelFont(CellFamilies, 12, false);
    const QFont courier = PixelFont(CourierFamilies, 16, false);
    std::vector<QPushButton*> keys;
    keys.reserve(std::size(Keypad));
    for (const KeySpec& key : Keypad) {
        auto* button = new KeypadKey(QCoreApplication::translate("Keypad", key.caption), window);
        button->setObjectName(QString::fromLatin1(key.name));
        button->setGeometry(key.rect);
        const KeyWords words = KeyWordsFor(button->objectName(), false);
        button->setAccessibleName(words.name);
        button->setAccessibleDescription(words.description);
        if (key.font == KeyFont::Small)
            button->setFont(small);
        else if (key.font == KeyFont::Courier)
            button->setFont(courier);
        const Button which = key.button;
        const int index = key.index;
        // The callback and both values are captured by copy, because the click comes long after
        // this function and its parameters are gone.
        QObject::connect(button, &QPushButton::clicked, window,
                         [clicked, which, index] { clicked(which, index); });
        keys.push_back(button);
    }
    // A face a translation makes longer than its key holds in the key's font
    // takes the small font of the keys with words on them. The faces are
    // measured one font after another: measuring sets the font's size up for
    // its glyphs, which is slow, and keys taken in their order would switch
    // between the sizes of one typeface at almost every key.
    std::stable_sort(keys.begin(), keys.end(), [](const QPushButton* a, const QPushButton* b) {
        // Only this local list is reordered; the buttons keep their places, and keys of equal font
        // stay in table order.
        return a->font() < b->font();
    });
    // The small font is the last step: a face is not measured again in it, so captions have to be
    // short enough for it.
    for (QPushButton* button : keys)
        if (!FitsItsKey(button))
            button->setFont(small);
}
