#include "app/SoundThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// One thread for the whole run, started at the first sound.
class SoundThread {
  public:
    SoundThread() : thread_([this] { serve(); }) {}
    ~SoundThread() {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // Hands `task` to the thread.
    void post(std::function<void()> task) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            task_ = std::move(task);
        }
        wake_.notify_one();
    }

  private:
    void serve() {
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || task_ != nullptr; });
            if (quit_)
                return;
            std::function<void()> task = std::move(task_);
            task_ = nullptr;
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::function<void()> task_;
    bool quit_ = false;
    std::thread thread_; // last: it starts once the rest is there
};

} // namespace

void OnSoundThread(const std::function<void()>& call) {
    static SoundThread sound;
    // What the two threads share lives as long as either needs it, and the
    // call is waited for to its end whatever ends an event loop meanwhile (a
    // quit ends every loop at once), since it works on the caller's data.
    struct Done {
        std::mutex mutex;
        bool done = false;
    };
    const auto shared = std::make_shared<Done>();
    sound.post([shared, &call] {
        call();
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            shared->done = true;
        }
        // Wakes the window's thread if it waits for events.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    });
    auto done = [&shared] {
        const std::lock_guard<std::mutex> lock(shared->mutex);
        return shared->done;
    };
    while (!done())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
}
