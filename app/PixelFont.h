// The window's fonts, sized in pixels as the layout is. The benchmark's
// floor draws its copy of the window with the same fonts.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The layout is measured in the cells of Courier New; Liberation Mono has the
// same advances, so it stands in where Courier New is not installed. The font
// takes the first of these that is installed when it is first used; listing
// every family on the system to choose one would cost the start-up dearly.
inline const QStringList CellFamilies{QStringLiteral("Courier New"),
                                      QStringLiteral("Liberation Mono")};
// The "*" and "/" keys' font.
inline const QStringList CourierFamilies{QStringLiteral("Courier"), QStringLiteral("Courier New"),
                                         QStringLiteral("Liberation Mono")};

// Full hinting rounds every advance to whole pixels (8 for the 13-pixel bold
// face), which is what puts the guide lines on the cell boundaries of the
// answers; unhinted advances drift by more than a pixel over nine cells.
inline QFont PixelFont(const QStringList& families, int pixels, bool bold) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}
