// What waits to run once the window has drawn and the typing has paused:
// the latest write of the unrecorded tape, so that an Enter is on the
// screen before the file is written, and a spell of typing writes the file
// once rather than at every key. It is never more than MaxBehind behind the
// change it keeps (a kill loses at most that much), and the close runs it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class IdleQueue : public QObject {
  public:
    // Runs once the window has been quiet this long after drawing...
    static constexpr int QuietMs = 300;
    // ...and at most this long after the first task of a spell was posted.
    static constexpr int MaxBehindMs = 1000;

    explicit IdleQueue(QObject* parent);

    // Runs the task once the changes made so far are drawn and the typing
    // has paused, in place of one still waiting.
    void post(std::function<void()> task);
    // Runs the task still waiting, if any, now: at the close.
    void runNow();
    bool waiting() const { return static_cast<bool>(task_); }

  protected:
    void customEvent(QEvent* event) override;

  private:
    std::function<void()> task_;
    bool drawPosted_ = false;
    QElapsedTimer since_; // the first task of the spell still waiting
    QTimer quiet_;
};
