#include "app/IdleQueue.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace {

QEvent::Type idleEvent() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

} // namespace

IdleQueue::IdleQueue(QObject* parent) : QObject(parent) {}

// The toolkit posts a repaint below the normal priority, and events of one
// priority are taken in the order posted: an event posted at that priority
// after the change has asked for its repaint is taken once the window has
// drawn it. (A zero timer would run before the repaint, and the Enter would
// reach the screen only after the file was written.)
void IdleQueue::post(std::function<void()> task) {
    const bool waiting = static_cast<bool>(task_);
    task_ = std::move(task);
    if (!waiting)
        QCoreApplication::postEvent(this, new QEvent(idleEvent()), Qt::LowEventPriority);
}

void IdleQueue::runNow() {
    if (auto task = std::exchange(task_, nullptr))
        task();
}

void IdleQueue::customEvent(QEvent* event) {
    if (event->type() == idleEvent()) {
        runNow();
        return;
    }
    QObject::customEvent(event);
}
