#include "app/Theme.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The calculator's own colours, as a light theme shows them.
const QColor WindowBack(0xC0, 0xFF, 0xFF);
const QColor PaleYellow(0xFF, 0xFF, 0xE0);

// Their dark counterparts: the same cyan and the same warm yellow, as dark
// as a dark theme's own window, so that its light text reads on both.
const QColor DarkCyan(0x10, 0x38, 0x38);
const QColor DarkYellow(0x33, 0x31, 0x1C);

// A theme whose window text and window stand this far apart is a
// high-contrast one: black and white, or yellow on black, are 19.5 : 1 and
// more, while an ordinary light theme's grey window stays below it.
constexpr double HighContrastRatio = 19.5;

// What the window aims at, a little above the least the eye needs, for the
// shades a style adds to what it is given.
constexpr double TextTarget = MinTextContrast + 0.5;
// The borders and the guide lines are no text, but must still be seen.
constexpr double LineTarget = 3.0;

double channel(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

QColor mix(const QColor& a, const QColor& b, double share) {
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

// The colour moved toward white (or black) in small steps until it stands
// at least target apart from every background; a colour that already does
// comes back as it was.
QColor apartFrom(const QColor& start, std::initializer_list<QColor> backs, double target) {
    QColor colour = start;
    auto least = [&] {
        double lowest = 21;
        for (const QColor& back : backs)
            lowest = std::min(lowest, ContrastRatio(colour, back));
        return lowest;
    };
    double backLuminance = 0;
    for (const QColor& back : backs)
        backLuminance = std::max(backLuminance, luminance(back));
    const QColor end = luminance(start) >= backLuminance ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step <= 20 && least() < target; ++step)
        colour = mix(end, start, 0.05 * step);
    return colour;
}

QColor themeColour(const QPalette& theme, QPalette::ColorRole role) {
    return theme.color(QPalette::Active, role);
}

// Gives the widgets of one class a palette of their own, in which no role
// counts as set, unless they have it already: each time it is given, the
// application tells of a change of its palette again. A class without one
// has the application's, whose roles count as set where a theme set them.
// A widget keeps the palette it has when given one of the same colours, as
// it is where the calculator's colours are the theme's own (a high-contrast
// theme): a palette of other colours, given first, has them all take the one.
void givePalette(const QPalette& palette, const char* className) {
    const QPalette now = QApplication::palette(className);
    if (now == palette && now.resolveMask() == 0)
        return;
    if (palette == QApplication::palette()) {
        QPalette other = palette;
        other.setColor(QPalette::Window, Qt::transparent);
        other.setResolveMask(0);
        QApplication::setPalette(other, className);
    }
    QApplication::setPalette(palette, className);
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ThemeKind KindOf(const QPalette& theme) {
    const QColor window = themeColour(theme, QPalette::Window);
    const QColor text = themeColour(theme, QPalette::WindowText);
    if (ContrastRatio(window, text) >= HighContrastRatio)
        return ThemeKind::HighContrast;
    return luminance(text) > luminance(window) ? ThemeKind::Dark : ThemeKind::Light;
}

TapeColours ColoursFor(const QPalette& theme) {
    const ThemeKind kind = KindOf(theme);
    const QColor base = themeColour(theme, QPalette::Base);
    const QColor windowText = themeColour(theme, QPalette::WindowText);
    const QColor highlight = themeColour(theme, QPalette::Highlight);
    TapeColours c;
    c.currentText = themeColour(theme, QPalette::HighlightedText);
    c.current = apartFrom(highlight, {c.currentText}, TextTarget);
    if (kind == ThemeKind::HighContrast) {
        c.window = themeColour(theme, QPalette::Window);
        c.evenRow = c.oddRow = base;
        c.text = c.border = windowText;
        c.rowText = apartFrom(themeColour(theme, QPalette::Text), {base}, TextTarget);
        c.guide = highlight;
        c.key = themeColour(theme, QPalette::Button);
        c.keyText = apartFrom(themeColour(theme, QPalette::ButtonText), {c.key}, TextTarget);
        return c;
    }
    const bool light = kind == ThemeKind::Light;
    c.window = light ? WindowBack : DarkCyan;
    c.evenRow = light ? PaleYellow : DarkYellow;
    c.oddRow = c.key = base;
    // A light theme's dark text reads on the pale colours as it is; a dim
    // text is only ever moved away from what it stands on.
    c.text = c.rowText = apartFrom(windowText, {c.window, c.evenRow, c.oddRow}, TextTarget);
    // A style shades the key's face, lighter on a dark key (Fusion by up to
    // half as much again): the caption must read on the lightest shade too.
    c.keyText = apartFrom(themeColour(theme, QPalette::ButtonText),
                          {c.key, c.key.lighter(150), c.key.darker(110)}, TextTarget);
    if (light) {
        c.border = c.text;
        c.guide = highlight;
    } else {
        // On dark rows a border in the full text colour outshines the text;
        // a softer line still shows where each cell ends.
        c.border =
            apartFrom(mix(c.text, c.window, 0.4), {c.window, c.evenRow, c.oddRow}, LineTarget);
        c.guide = apartFrom(highlight, {c.window, c.evenRow, c.oddRow}, LineTarget);
    }
    return c;
}

void GiveClassPalettes(const TapeColours& c, std::initializer_list<const char*> classNames) {
    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::Window, c.window);
    pal.setColor(QPalette::WindowText, c.text);
    pal.setColor(QPalette::Button, c.key);
    pal.setColor(QPalette::ButtonText, c.keyText);
    pal.setResolveMask(0);
    for (const char* className : classNames)
        givePalette(pal, className);
}
