#include "app/IdleQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <utility>

namespace {

QEvent::Type drawnEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

IdleQueue::IdleQueue(QObject* parent) : QObject(parent) {
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &IdleQueue::runNow);
}

// The toolkit posts a repaint below the normal priority, and events of one
// priority are taken in the order posted: an event posted at that priority
// after the change has asked for its repaint is taken once the window has
// drawn it. (A zero timer would run before the repaint, and the Enter would
// reach the screen only after the file was written.) From there the quiet
// time runs, started anew by every change, but never past the spell's limit.
void IdleQueue::post(std::function<void()> task) {
    if (!task_)
        since_.start();
    task_ = std::move(task);
    if (!drawPosted_) {
        drawPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(drawnEvent()), Qt::LowEventPriority);
    }
}

void IdleQueue::runNow() {
    quiet_.stop();
    if (auto task = std::exchange(task_, nullptr))
        task();
}

void IdleQueue::customEvent(QEvent* event) {
    if (event->type() != drawnEvent()) {
        QObject::customEvent(event);
        return;
    }
    drawPosted_ = false;
    if (!task_)
        return;
    const qint64 left = MaxBehindMs - since_.elapsed();
    quiet_.start(static_cast<int>(std::clamp<qint64>(left, 0, QuietMs)));
}
