// A toolkit key turned into the stroke the dispatcher takes: its KeyDown
// code, the modifiers and its KeyPress character, from the key event's three
// values alone. Qt's codes for some typed characters are the very numbers of
// the virtual keys ("(" is 40 as Down is), so a stroke is read value by
// value here, where the window's wiring test sees only the command it ran.
#include <QtTest>

#include "app/KeyTranslation.h"

Q_DECLARE_METATYPE(std::optional<KeyStroke>)

namespace QTest {
template <> char* toString(const std::optional<KeyStroke>& stroke) {
    if (!stroke)
        return qstrdup("nothing");
    return qstrdup(QStringLiteral("code %1, modifiers %2, character %3")
                       .arg(stroke->code)
                       .arg(stroke->modifiers)
                       .arg(stroke->character)
                       .toUtf8()
                       .constData());
}
} // namespace QTest

class KeyTranslationTest : public QObject {
    Q_OBJECT

  private slots:
    void strokes_data();
    void strokes();
};

void KeyTranslationTest::strokes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<KeyStroke>>("stroke");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    const int altGr = Qt::GroupSwitchModifier;
    auto stroke = [](int code, int modifiers, int character) {
        return std::optional<KeyStroke>(KeyStroke{code, modifiers, character});
    };
    const std::optional<KeyStroke> nothing;

    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << "" << stroke(Vk::PageUp, 0, 0);
    QTest::newRow("Delete drops its DEL")
        << int(Qt::Key_Delete) << none << "\x7f" << stroke(Vk::Delete, 0, 0);
    QTest::newRow("Esc types nothing")
        << int(Qt::Key_Escape) << none << "\x1b" << stroke(Vk::Escape, 0, 0);
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << "\r"
                           << stroke(Vk::Enter, 0, Chr::Enter);
    QTest::newRow("keypad Enter without text")
        << int(Qt::Key_Enter) << keypad << "" << stroke(Vk::Enter, 0, Chr::Enter);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "\b"
                               << stroke(Vk::Backspace, 0, Chr::Backspace);
    QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << stroke(Vk::Digit0 + 7, 0, '7');
    QTest::newRow("capital letter")
        << int(Qt::Key_S) << shift << "S" << stroke(Vk::Letter('S'), Mod::Shift, 'S');
    QTest::newRow("F12") << int(Qt::Key_F12) << none << "" << stroke(Vk::F12, 0, 0);
    // Qt's codes of these characters are the numbers of Down, Left and
    // Delete: they have no KeyDown code of their own.
    QTest::newRow("opening parenthesis")
        << int(Qt::Key_ParenLeft) << shift << "(" << stroke(0, Mod::Shift, '(');
    QTest::newRow("percent") << int(Qt::Key_Percent) << shift << "%" << stroke(0, Mod::Shift, '%');
    QTest::newRow("point") << int(Qt::Key_Period) << none << "." << stroke(0, 0, '.');
    QTest::newRow("umlaut") << int(Qt::Key_Adiaeresis) << none << "ä" << stroke(0, 0, 0xE4);
    // A letter or digit held with Ctrl or Alt is a chord: it types nothing.
    QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (ctrl | shift) << "\x1a"
                                  << stroke(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift, 0);
    QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << "1"
                            << stroke(Vk::Digit0 + 1, Mod::Ctrl, 0);
    QTest::newRow("Alt+x") << int(Qt::Key_X) << alt << "x" << stroke(Vk::Letter('X'), Mod::Alt, 0);
    QTest::newRow("Ctrl+Enter stores")
        << int(Qt::Key_Return) << ctrl << "\r" << stroke(Vk::Enter, Mod::Ctrl, Chr::Enter);
    // The keys of the window's size and menu have codes of their own, and
    // type what they type.
    QTest::newRow("plus types its sign")
        << int(Qt::Key_Plus) << shift << "+" << stroke(Vk::Plus, Mod::Shift, '+');
    QTest::newRow("Ctrl+plus") << int(Qt::Key_Plus) << ctrl << "+"
                               << stroke(Vk::Plus, Mod::Ctrl, 0);
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << "="
                            << stroke(Vk::Equals, Mod::Ctrl, 0);
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-"
                                  << stroke(Vk::Minus, 0, '-');
    QTest::newRow("menu key") << int(Qt::Key_Menu) << none << "" << stroke(Vk::Menu, 0, 0);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << shift << "" << stroke(Vk::F10, Mod::Shift, 0);
    // AltGr is no Alt: it types the layout's third character.
    QTest::newRow("AltGr+E euro") << 0x20AC << altGr << "€" << stroke(0, 0, 0x20AC);
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << "\t" << nothing;
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << shift << "" << nothing;
    QTest::newRow("dead circumflex") << int(Qt::Key_Dead_Circumflex) << none << "" << nothing;
}

void KeyTranslationTest::strokes() {
    QFETCH(int, key);
    QFETCH(int, held);
    QFETCH(QString, text);
    QFETCH(std::optional<KeyStroke>, stroke);
    QCOMPARE(TranslateKey(key, text, Qt::KeyboardModifiers(held)), stroke);
}

QTEST_APPLESS_MAIN(KeyTranslationTest)
#include "KeyTranslationTest.moc"
