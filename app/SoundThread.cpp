#include "app/SoundThread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <condition_variable>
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
    QEventLoop loop;
    bool done = false;
    std::mutex doneMutex;
    sound.post([&] {
        call();
        const std::lock_guard<std::mutex> lock(doneMutex);
        done = true;
        // Wakes the loop below, from the sound thread.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    {
        const std::lock_guard<std::mutex> lock(doneMutex);
        if (done)
            return;
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
