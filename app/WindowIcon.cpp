/*
 * Paints the icon pixel by pixel: a transparent square, a green band over rows 6 to 25 at full
 * width, then two crossing white bars on top.
 */
#include "app/WindowIcon.h"

QImage WindowIconImage() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const QRgb green = qRgb(0x00, 0x80, 0x00);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    for (int y = 6; y <= 25; ++y)
        for (int x = 0; x < 32; ++x)
            image.setPixel(x, y, green);
    for (int y = 9; y <= 22; ++y)
        for (int x = 14; x <= 17; ++x)
            image.setPixel(x, y, white);
    for (int y = 14; y <= 17; ++y)
        for (int x = 9; x <= 22; ++x)
            image.setPixel(x, y, white);
    return image;
}
