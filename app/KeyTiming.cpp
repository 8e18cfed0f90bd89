#include "app/KeyTiming.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using Clock = std::chrono::steady_clock;

const char* kindOf(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return "click";
    const int key = static_cast<const QKeyEvent*>(event)->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return "digit";
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return "enter";
    case Qt::Key_PageDown:
        return "pagedown";
    case Qt::Key_Backspace:
        return "backspace";
    default:
        return "other";
    }
}

// Sits in front of every other filter of the application. The clock starts
// when the window's own surface receives the input, before any widget sees
// it, and stops once the window's next UpdateRequest, which paints every
// dirty widget and flushes the pixels to the display, has been handled. An
// input that paints nothing is dropped when the next one arrives.
class KeyTimer : public QObject {
  public:
    KeyTimer(QWidget& window, std::FILE* out) : QObject(&window), window_(window), out_(out) {}
    ~KeyTimer() override { std::fclose(out_); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonRelease) &&
            watched == window_.windowHandle()) {
            kind_ = kindOf(event);
            start_ = Clock::now();
            return false;
        }
        if (type != QEvent::UpdateRequest || watched != &window_ || kind_ == nullptr)
            return false;
        static_cast<QObject&>(window_).event(event);
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start_).count();
        std::fprintf(out_, "%s %lld\n", kind_, static_cast<long long>(us));
        std::fflush(out_);
        kind_ = nullptr;
        return true;
    }

  private:
    QWidget& window_;
    std::FILE* out_;
    const char* kind_ = nullptr;
    Clock::time_point start_;
};

} // namespace

void StartKeyTiming(QWidget& window) {
    const char* path = std::getenv("PENNYROW_KEY_TIMING");
    if (path == nullptr || path[0] == '\0')
        return;
    std::FILE* out = std::fopen(path, "a");
    if (out == nullptr)
        return;
    qApp->installEventFilter(new KeyTimer(window, out));
}
