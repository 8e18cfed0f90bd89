// The guard for keys typed right after a question box was answered. A key
// typed right after the one that answered can still reach the answered box,
// or lose its press on the way back from it; either way it was meant for the
// calculator, and is kept for it until the operation that asked is over.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <set>
#include <vector>

class QEvent;
class QWidget;

class AnswerKeyGuard {
  public:
    // The window whose keys it guards; its question boxes are its children.
    explicit AnswerKeyGuard(const QWidget* window);

    // Where an event the application is about to deliver goes.
    enum class Route {
        Elsewhere, // not a key of the window's, or one a box takes itself
        Kept,      // a key meant for the calculator, kept for it
        ToWindow,  // a key press of the window's, for the calculator now
        Swallowed, // a key release of the window's, which nothing acts on
    };
    // Notes the boxes showing and hiding, the input they take and the keys
    // held, and routes the event `watched` is about to receive.
    Route route(const QWidget* watched, const QEvent* event);

    struct TypedKey {
        int key;
        QString text;
        Qt::KeyboardModifiers held;
    };
    // The first key kept, in the order they were typed, taken off the list.
    std::optional<TypedKey> takeKept();

  private:
    bool pressLostAfterAnswer(quint64 releaseTime) const;
    void noteBox(bool hidden);

    const QWidget* window_;
    std::vector<TypedKey> kept_;
    // The keys held down, by their scan codes, and what was typed since the
    // last question box went away: how a press lost on its way back from the
    // box is told from a key pressed elsewhere.
    std::set<quint32> held_;
    QElapsedTimer sinceAnswer_;
    quint64 boxInputTime_ = 0; // the stamp of the box's last key or click, 0 if none
    quint64 answerTime_ = 0;   // that stamp when the box went away
    int pressesSinceAnswer_ = 0;
    // A human's key stays down for a tenth of a second or so; the desktop
    // moves the keyboard back within milliseconds.
    static constexpr qint64 LostPressWindowMs = 1000;
};
