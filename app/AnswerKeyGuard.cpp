#include "app/AnswerKeyGuard.h"

#include <QKeyEvent>
#include <QWidget>

AnswerKeyGuard::AnswerKeyGuard(const QWidget* window) : window_(window) {}

void AnswerKeyGuard::noteBox(bool hidden) {
    if (hidden) {
        sinceAnswer_.start();
        answerTime_ = boxInputTime_;
        pressesSinceAnswer_ = 0;
    }
    boxInputTime_ = 0;
}

AnswerKeyGuard::Route AnswerKeyGuard::route(const QWidget* watched, const QEvent* event) {
    const QEvent::Type type = event->type();
    const QWidget* target = watched->window();
    const bool ourBox = target != window_ && target->parentWidget() == window_;
    if (ourBox && watched == target && (type == QEvent::Show || type == QEvent::Hide)) {
        noteBox(type == QEvent::Hide);
        return Route::Elsewhere;
    }
    if (ourBox && (type == QEvent::KeyPress || type == QEvent::KeyRelease ||
                   type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease))
        boxInputTime_ = static_cast<const QInputEvent*>(event)->timestamp();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return Route::Elsewhere;
    if (target != window_ && !ourBox)
        return Route::Elsewhere;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->isAutoRepeat() && key->nativeScanCode() != 0) {
        if (type == QEvent::KeyPress) {
            held_.insert(key->nativeScanCode());
            ++pressesSinceAnswer_;
        } else if (held_.erase(key->nativeScanCode()) == 0 && target == window_ &&
                   pressLostAfterAnswer(key->timestamp())) {
            // The release of a key whose press never came: the press went to
            // the question box after it was gone (below).
            kept_.push_back({key->key(), key->text(), key->modifiers()});
            return Route::Kept;
        }
    }
    if (target != window_) {
        // On native Wayland the desktop sends a key to the answered box for
        // as long as the box is there, and both may come in one read.
        if (type == QEvent::KeyPress && !target->isVisible()) {
            kept_.push_back({key->key(), key->text(), key->modifiers()});
            return Route::Kept;
        }
        return Route::Elsewhere;
    }
    return type == QEvent::KeyPress ? Route::ToWindow : Route::Swallowed;
}

// On native Wayland the desktop may send a key's press to the question box
// in the moment after the program has taken the box down and before the
// desktop has heard of it; the toolkit drops such a press, and only the
// release comes to the window. Right after an answer, with nothing else typed
// since, that release stands for the press that was lost, in its place.
// The time between the two is the desktop's, from the events' own stamps
// where both have one: a window that a busy machine kept waiting takes the
// events late, but they were typed as close together as they were.
bool AnswerKeyGuard::pressLostAfterAnswer(quint64 releaseTime) const {
    if (!sinceAnswer_.isValid() || pressesSinceAnswer_ != 0)
        return false;
    if (answerTime_ != 0 && releaseTime != 0)
        return releaseTime >= answerTime_ && releaseTime - answerTime_ < LostPressWindowMs;
    return sinceAnswer_.elapsed() < LostPressWindowMs;
}

std::optional<AnswerKeyGuard::TypedKey> AnswerKeyGuard::takeKept() {
    if (kept_.empty())
        return std::nullopt;
    TypedKey key = kept_.front();
    kept_.erase(kept_.begin());
    return key;
}
