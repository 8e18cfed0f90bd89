// What waits to run once the window has drawn: the latest write of the
// unrecorded tape, so that an Enter is on the screen before the file is
// written.
#pragma once

#include <QObject>
#include <functional>

class IdleQueue : public QObject {
  public:
    explicit IdleQueue(QObject* parent);

    // Runs the task once the changes made so far are drawn, in place of one
    // still waiting.
    void post(std::function<void()> task);
    // Runs the task still waiting, if any, now: at the close.
    void runNow();

  protected:
    void customEvent(QEvent* event) override;

  private:
    std::function<void()> task_;
};
