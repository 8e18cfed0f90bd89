// The window's colours under the desktop's theme. A light theme gets the
// calculator's own cyan window, pale yellow rows and the theme's black text;
// a dark theme the same design in dark tints under its light text; a
// high-contrast theme its own colours, untouched. The current line's row
// stands out in the theme's highlight colours in all of them.
#pragma once

#include <QColor>
#include <initializer_list>

class QPalette;

enum class ThemeKind { Light, Dark, HighContrast };

struct TapeColours {
    QColor window;  // the window's background and the total field
    QColor evenRow; // rows 0, 2, 4 and 6
    QColor oddRow;  // rows 1, 3 and 5
    QColor text;    // the window's text: the rows' cells, the total and its caption
    QColor rowText; // the text on the rows, which stand on the theme's base colour
    QColor border;  // the one-pixel borders of the rows and the total field
    QColor guide;   // the dotted guide lines over the answers
    QColor key;     // the face of the keys
    QColor keyText; // the keys' captions
    // The current line's row and the sign of what a key did, in the theme's
    // highlight colours: its highlighted text on its highlight, deepened
    // where the two stand too close for the text to read.
    QColor current;
    QColor currentText;
};

// The contrast of two colours as the web's accessibility guidelines define
// it, from 1 (the same luminance) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The smallest contrast any text of the window may have against its
// background (the guidelines' AA level for normal text).
inline constexpr double MinTextContrast = 4.5;

ThemeKind KindOf(const QPalette& theme);
TapeColours ColoursFor(const QPalette& theme);

// Gives the widgets of each class named the window's and the keys' colours
// of `c` as their class's palette, in which no role counts as set: a palette
// set on a window would be resolved anew for each of its keys, and the style
// would draw each key's face anew where it can take all but the odd sizes
// from its cache.
void GiveClassPalettes(const TapeColours& c, std::initializer_list<const char*> classNames);
