// What every window test stands on: a fresh program folder for each test
// with a user's data and configuration folders of its own inside, so that no
// test reads or records the tape or the preferences of whoever runs them,
// nor meets the unrecorded work another test left, and the window over them,
// shown and exposed. A test class takes it as a second base beside QObject
// and calls it from its init (or the test itself) and cleanup slots.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "app/Window.h"
#include "dispatch/Dispatch.h"

class WindowFixture {
  protected:
    // A window over a fresh program folder, with the operations
    // given or the real ones, shown and exposed; with `waves`, the
    // recordings of that folder beside the program, for the readback.
    bool openWindow(std::optional<Operations> ops = std::nullopt, const QString& waves = {});
    // For cleanup.
    void closeWindow();

    QWidget* child(const QString& name) const { return window_->findChild<QWidget*>(name); }
    QLabel* labelNamed(const QString& name) const { return window_->findChild<QLabel*>(name); }
    QScrollBar* sink() const { return window_->findChild<QScrollBar*>("VScroll"); }
    // Turns the digit groups of the answers on or off, as the settings do.
    void setDigitGroups(bool on);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Window> window_;
};

// Answers the next modal dialog of type D with `answer` once it is up; it
// stops looking when it goes out of scope.
template <class D> class Answerer {
  public:
    explicit Answerer(std::function<void(D*)> answer) : answer_(std::move(answer)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            timer_.stop();
            seen_ = true;
            answer_(dialog);
        });
        timer_.start(10);
    }
    bool seen() const { return seen_; }

  private:
    std::function<void(D*)> answer_;
    QTimer timer_;
    bool seen_ = false;
};
