/*
 * Paints a short text over the window and takes it away with two timers. Each call of say starts
 * at full opacity and runs stay_, whose end starts fade_; each tick of fade_ then lowers opacity_,
 * which paintEvent draws with, until the sign hides.
 */
#include "app/Sign.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/Accessible.h"
#include "app/PixelFont.h"

namespace {

// 600 ms in 12 steps gives a tick every 50 ms, each taking a twelfth of the opacity.
constexpr int FadeSteps = 12;

} // namespace

const QRect Sign::Place(8, 120, 313, 17);

Sign::Sign(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("Sign"));
    setGeometry(Place);
    setFont(PixelFont(CellFamilies, 12, true));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    HideFromAssistiveTechnology(this);
    stay_.setSingleShot(true);
    connect(&stay_, &QTimer::timeout, this, [this] { fade_.start(); });
    fade_.setInterval(FadeMs / FadeSteps);
    connect(&fade_, &QTimer::timeout, this, &Sign::fadeStep);
    // A child not hidden explicitly would appear together with its window.
    hide();
}

void Sign::setColours(const QColor& back, const QColor& text) {
    back_ = back;
    text_ = text;
    update();
}

void Sign::say(const QString& words) {
    words_ = words;
    opacity_ = 1;
    // A fade still running from earlier words would go on dimming the new ones.
    fade_.stop();
    stay_.start(StayMs);
    show();
    raise();
    update();
}

void Sign::fadeStep() {
    opacity_ -= 1.0 / FadeSteps;
    // Rounding may leave a sliver after the twelfth step; the next tick then ends it.
    if (opacity_ <= 0) {
        fade_.stop();
        hide();
        return;
    }
    update();
}

// In the current row's colours, framed as the cells are; words too long for
// it end in an ellipsis, as the screen reader hears them whole.
void Sign::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(opacity_);
    painter.fillRect(rect(), back_);
    // One pixel at a height of 17, two at 34, and never none.
    const int edge = qMax(1, height() / 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(text_);
    painter.drawRect(0, 0, width(), edge);
    painter.drawRect(0, height() - edge, width(), edge);
    painter.drawRect(0, 0, edge, height());
    painter.drawRect(width() - edge, 0, edge, height());
    painter.setPen(text_);
    const QRect inside = rect().adjusted(2 * edge, 0, -2 * edge, 0);
    const QString shown = fontMetrics().elidedText(words_, Qt::ElideRight, inside.width());
    painter.drawText(inside, Qt::AlignCenter, shown);
}
