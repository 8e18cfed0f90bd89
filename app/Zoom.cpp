/*
 * Scales a window by remembering its controls' geometry, font sizes and frame widths at 100 % as
 * dynamic properties, then laying them out again from those numbers. KeepActualLayout has to run
 * before LayOutZoomed, which passes over controls with nothing kept. Layouts start from the kept
 * values and not the current ones, so rounding doesn't build up over repeated changes. The other
 * functions choose the percentage: by stepping, by command, or from the desktop's text scaling.
 */
#include "app/Zoom.h"

#include <QFrame>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QWidget>
#include <cmath>
#include <iterator>

namespace {

// What a control was kept with, as dynamic properties of its own, so that
// every control of the window is scaled alike whoever built it.
const char* const ActualRect = "pennyrowActualRect";
const char* const ActualFont = "pennyrowActualFontPixels";
const char* const ActualFrame = "pennyrowActualFrameWidth";

constexpr int DesignDpi = 96;

void keep(QWidget* w) {
    // The first call wins: a later one, made while zoomed, would otherwise take the scaled
    // geometry for the 100 % one.
    if (w->property(ActualRect).isValid())
        return;
    w->setProperty(ActualRect, w->geometry());
    // Only a font set on the control itself is kept; a control without one inherits its parent's
    // and follows that. A font sized in points has a pixelSize of -1 and is left alone.
    if (w->testAttribute(Qt::WA_SetFont) && w->font().pixelSize() > 0)
        w->setProperty(ActualFont, w->font().pixelSize());
    if (auto* frame = qobject_cast<QFrame*>(w); frame != nullptr && frame->lineWidth() > 0)
        w->setProperty(ActualFrame, frame->lineWidth());
}

void layOut(QWidget* w, int percent) {
    const QVariant rect = w->property(ActualRect);
    if (!rect.isValid())
        return;
    w->setGeometry(Zoomed(rect.toRect(), percent));
    if (const QVariant pixels = w->property(ActualFont); pixels.isValid()) {
        QFont font = w->font();
        font.setPixelSize(Zoomed(pixels.toInt(), percent));
        w->setFont(font);
    }
    // keep puts this property only on a QFrame, which the static_cast relies on.
    if (const QVariant width = w->property(ActualFrame); width.isValid())
        static_cast<QFrame*>(w)->setLineWidth(Zoomed(width.toInt(), percent));
}

// The window's own controls and theirs, but no window of their own (a box,
// a menu).
QList<QWidget*> controlsOf(QWidget* window) {
    QList<QWidget*> controls;
    // findChildren also goes into dialogs, whose inner controls are not windows themselves, so the
    // window() test is needed too.
    for (QWidget* w : window->findChildren<QWidget*>())
        if (!w->isWindow() && w->window() == window)
            controls << w;
    return controls;
}

} // namespace

int ZoomedIn(int percent) {
    for (int step : ZoomSteps)
        if (step > percent)
            return step;
    return ZoomSteps[std::size(ZoomSteps) - 1];
}

int ZoomedOut(int percent) {
    int below = ZoomSteps[0];
    for (int step : ZoomSteps)
        if (step < percent)
            below = step;
    return below;
}

int NearestZoom(double factor) {
    if (!std::isfinite(factor))
        return ActualSize;
    int nearest = ZoomSteps[0];
    // The strict comparison leaves a tie with the smaller step: a factor of 2.25 is 25 away from
    // both 200 and 250, and gives 200.
    for (int step : ZoomSteps)
        if (std::abs(step - factor * 100) < std::abs(nearest - factor * 100))
            nearest = step;
    return nearest;
}

std::optional<int> ZoomChosenBy(Command command, int percent) {
    switch (command) {
    case Command::ZoomIn:
        return ZoomedIn(percent);
    case Command::ZoomOut:
        return ZoomedOut(percent);
    case Command::ZoomReset:
        return ActualSize;
    default:
        return std::nullopt;
    }
}

int DesktopZoom(double logicalDpi, std::optional<double> gnomeTextScale) {
    // 120 dpi with a text scale of 1.25 multiplies to 1.5625, and the nearest step is 150.
    const double fromDpi = logicalDpi > 0 ? logicalDpi / DesignDpi : 1;
    return NearestZoom(fromDpi * gnomeTextScale.value_or(1));
}

std::optional<double> GnomeTextScale() {
    if (!qEnvironmentVariable("XDG_CURRENT_DESKTOP").contains(QLatin1String("GNOME")) ||
        QGuiApplication::platformName() == QLatin1String("xcb"))
        return std::nullopt;
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return std::nullopt;
    QProcess ask;
    ask.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                          QStringLiteral("text-scaling-factor")});
    // A desktop that does not answer at once leaves the window at its own
    // size rather than keep it from opening.
    if (!ask.waitForFinished(1000) || ask.exitStatus() != QProcess::NormalExit ||
        ask.exitCode() != 0) {
        ask.kill();
        ask.waitForFinished(1000);
        return std::nullopt;
    }
    bool ok = false;
    const double factor = QString::fromUtf8(ask.readAllStandardOutput()).trimmed().toDouble(&ok);
    if (!ok || !(factor > 0))
        return std::nullopt;
    return factor;
}

int Zoomed(int pixels, int percent) {
    return static_cast<int>(std::lround(static_cast<double>(pixels) * percent / 100));
}

QRect Zoomed(const QRect& rect, int percent) {
    // At 125 %, left 1 and width 1 give edges at 1 and 3, so a width of 2. The width scaled by
    // itself would round to 1 and leave a gap before a neighbour that starts at 2.
    const int left = Zoomed(rect.left(), percent);
    const int top = Zoomed(rect.top(), percent);
    const int right = Zoomed(rect.left() + rect.width(), percent);
    const int bottom = Zoomed(rect.top() + rect.height(), percent);
    return QRect(left, top, right - left, bottom - top);
}

void KeepActualLayout(QWidget* window) {
    if (window->font().pixelSize() > 0 && !window->property(ActualFont).isValid())
        window->setProperty(ActualFont, window->font().pixelSize());
    for (QWidget* w : controlsOf(window))
        keep(w);
}

void LayOutZoomed(QWidget* window, int percent) {
    if (const QVariant pixels = window->property(ActualFont); pixels.isValid()) {
        QFont font = window->font();
        font.setPixelSize(Zoomed(pixels.toInt(), percent));
        window->setFont(font);
    }
    for (QWidget* w : controlsOf(window))
        layOut(w, percent);
}

void ShiftActualLayout(QWidget* window, QPoint by) {
    // Only direct children are shifted, since deeper ones are placed relative to their parent and
    // move with it. The shift shows at the next LayOutZoomed.
    for (QObject* child : window->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow())
            continue;
        const QVariant rect = control->property(ActualRect);
        if (rect.isValid())
            control->setProperty(ActualRect, rect.toRect().translated(by));
    }
}
