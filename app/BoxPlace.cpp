#include "app/BoxPlace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <algorithm>

namespace {

// What a box keeps clear of the screen's edges, and the narrowest it is made
// for the sake of being centred.
constexpr int Margin = 8;
constexpr int Narrowest = 240;

// A message box's text wraps at the width given; the box takes the height
// its text then needs.
void narrow(QWidget* box, int width) {
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        text->setWordWrap(true);
        text->setMaximumWidth(std::max(1, text->width() - (box->width() - width)));
    }
    box->setMinimumSize(0, 0);
    box->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (QLayout* layout = box->layout()) {
        layout->activate();
        const int height = layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                       : layout->totalSizeHint().height();
        box->setFixedSize(std::max(width, layout->totalMinimumSize().width()), height);
    } else {
        box->resize(width, box->height());
    }
}

} // namespace

void PlaceOverWindow(QWidget* box, const QWidget* window) {
    if (window == nullptr)
        return;
    const QScreen* screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry().adjusted(Margin, Margin, -Margin, -Margin);
    const QPoint centre = window->frameGeometry().center();
    // Centred on the window, a box reaches as far to each side of it as to
    // the nearer edge of the screen.
    const int centred = 2 * std::min(centre.x() - room.left(), room.right() - centre.x());
    const int widest = std::min(room.width(), std::max(Narrowest, centred));
    const int frame = box->frameGeometry().width() - box->width();
    if (box->frameGeometry().width() > widest)
        narrow(box, widest - frame);
    const QSize size = box->frameGeometry().size();
    QPoint topLeft(centre.x() - size.width() / 2, centre.y() - size.height() / 2);
    topLeft.setX(
        std::clamp(topLeft.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
    box->move(topLeft);
}
