/*
 * Serves a window channel from the event loop, whenever its descriptor is readable or its deadline
 * passes, and calls back when the window is to be shown.
 */
#include "app/ChannelWatch.h"

ChannelWatch::ChannelWatch(WindowChannel& channel, std::function<void()> show, QObject* parent)
    : QObject(parent), channel_(channel), show_(std::move(show)),
      notifier_(channel.fd(), QSocketNotifier::Read) {
    deadline_.setSingleShot(true);
    connect(&notifier_, &QSocketNotifier::activated, this, &ChannelWatch::serve);
    connect(&deadline_, &QTimer::timeout, this, &ChannelWatch::serve);
}

void ChannelWatch::serve() {
    if (channel_.serve())
        show_();
    // Serving may change the deadline, so the timer is set anew each time.
    if (const auto next = channel_.nextDeadline())
        deadline_.start(*next);
    else
        deadline_.stop();
}
