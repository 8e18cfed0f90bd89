// The window channel watched from the window's event loop: whatever arrives
// is taken as it arrives, and a client whose time is up is dropped when it
// is, so that no client, silent or slow, holds up a key; a request to show
// the window brings it to the front.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <functional>

#include "host/WindowChannel.h"

class ChannelWatch : public QObject {
  public:
    // Watches a channel that listens; `show` runs for each request.
    ChannelWatch(WindowChannel& channel, std::function<void()> show, QObject* parent = nullptr);

  private:
    void serve();

    WindowChannel& channel_;
    std::function<void()> show_;
    QSocketNotifier notifier_;
    QTimer deadline_;
};
