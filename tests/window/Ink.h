// Where a control's text is inked in a grabbed window, against the colours
// the control is drawn in: dark on the light rows, light on the current
// line's row in a highlight. The window's scale and size tests read text
// from its pixels with it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <utility>

// What a control's text is drawn in, and on: dark on the light rows, light
// on the current line's row in a highlight.
struct Ink {
    QColor back;
    QColor text;
    QColor guide; // the guide lines' dots drawn over the text are no ink

    // How far a pixel's grey stands from the background's, in parts of the
    // text's own distance from it.
    double apart(QRgb pixel) const {
        const int range = qAbs(qGray(text.rgb()) - qGray(back.rgb()));
        return range == 0 ? 0 : static_cast<double>(qAbs(qGray(pixel) - qGray(back.rgb()))) / range;
    }
    // More the text's than the background's.
    bool inked(const QImage& image, int x, int y) const {
        return apart(image.pixel(x, y)) > 0.5 && image.pixelColor(x, y) != guide;
    }
    // The background, or next to it.
    bool background(QRgb pixel) const { return apart(pixel) < 55.0 / 255; }
};

inline Ink inkOf(const QWidget* w, const QColor& guide) {
    const bool key = qobject_cast<const QPushButton*>(w) != nullptr;
    return {w->palette().color(key ? QPalette::Button : QPalette::Window),
            w->palette().color(key ? QPalette::ButtonText : QPalette::WindowText), guide};
}

// The device-pixel columns that hold ink inside a rectangle of the grabbed
// window, given in window coordinates, inside a border `frame` pixels wide.
inline std::pair<int, int> inkColumns(const QImage& image, QRect rect, qreal ratio, const Ink& ink,
                                      int frame = 1) {
    const QRect device(qRound(rect.x() * ratio), qRound(rect.y() * ratio),
                       qRound(rect.width() * ratio), qRound(rect.height() * ratio));
    const int inset = qRound(frame * ratio);
    int first = 1 << 20, last = -1;
    for (int y = device.top() + inset; y < device.bottom() - inset; ++y) {
        for (int x = device.left() + inset; x < device.right() - inset; ++x) {
            if (ink.inked(image, x, y)) {
                first = qMin(first, x);
                last = qMax(last, x);
            }
        }
    }
    return {first, last};
}

// The device pixels that hold ink inside a rectangle of device pixels, as
// one box.
inline QRect inkBox(const QImage& image, QRect device, const Ink& ink) {
    QRect box;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (ink.inked(image, x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}
