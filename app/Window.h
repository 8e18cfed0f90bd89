// The calculator's window: the keypad, the seven tape rows and the total
// field at their fixed pixel places. Every key, button click and click on a
// row becomes one call into the dispatcher; the window keeps no state of its
// own beyond the state record it owns.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <array>
#include <set>
#include <vector>

#include "app/Accessible.h"
#include "app/QtPlatform.h"
#include "dispatch/Dispatch.h"

class QLabel;
class QScrollBar;
class TapeLabel;

// The 32 x 32 window icon: a white plus on a green band.
QImage WindowIconImage();

class Window : public QWidget, public WindowParts, public SpokenLineSource {
    Q_OBJECT

  public:
    // programDir is where the state file and the wave directory are looked
    // for; ops are the operations the dispatcher reaches.
    explicit Window(const QString& programDir = QCoreApplication::applicationDirPath(),
                    const Operations& ops = RealOperations());
    ~Window() override;

    // The window's Load: reads the tape and draws it, then pumps events once.
    void load();
    // Another start of the program asked for this window: it comes back
    // from the task bar and to the front.
    void bringToFront();

    State& state() { return state_; }
    Platform& platform() { return platform_; }

    QLabel* label(Label label, int row) const override;
    QWidget* focusSinkWidget() const override;
    bool closing() const override { return closing_; }
    QWidget* dialogParent() override { return this; }
    // What the focus sink reads to assistive technology: what the last
    // input changed, ending with the current line; the caret stands where
    // the edit line's cursor does.
    QString spokenLine() const override { return spokenLine_; }
    int spokenCaret() const override { return spokenCaret_; }
    void noteRefusal() override { ++refusals_; }
    void markRowNote(int row, const QString& note) override;
    // Whether view row `row` shows the mark of a line with a note.
    bool rowNoteMarked(int row) const;

  signals:
    // The window is closed and no operation is running any more: time to quit.
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildLabels();
    void buildKeypad();
    void applyTheme();
    void useOwnCaption();
    void keyPressed(int key, const QString& text, Qt::KeyboardModifiers held);
    // The keys that reached a question box after it was answered, in the
    // order they were typed, for the calculator once the operation that
    // asked has returned.
    void replayKeysAfterAnswer();
    bool pressLostAfterAnswer() const;
    template <class Call> void dispatch(Call&& call, bool announce = true);
    // Brings the words that assistive technology reads up to date with the
    // state record; a non-empty announcement becomes the focus sink's text
    // and is sent as a change, so that a screen reader says it.
    void updateAccessibleTexts(const std::string& announcement);
    void sendTextChange(const QString& old, const QString& now);

    QtPlatform platform_;
    State state_;
    Operations ops_;

    std::array<TapeLabel*, ViewRows> eqaWin_{};
    std::array<TapeLabel*, ViewRows> ansWin_{};
    TapeLabel* totalWin_ = nullptr;
    TapeLabel* totalWin0_ = nullptr;
    QWidget* caption_ = nullptr; // the window's own title bar, where it has one
    bool captionChecked_ = false;
    std::array<QWidget*, 2> guides_{};
    QScrollBar* vScroll_ = nullptr;

    struct TypedKey {
        int key;
        QString text;
        Qt::KeyboardModifiers held;
    };
    std::vector<TypedKey> keysAfterAnswer_;
    // The keys held down, by their scan codes, and what was typed since the
    // last question box went away: how a press lost on its way back from the
    // box is told from a key pressed elsewhere.
    std::set<quint32> held_;
    QElapsedTimer sinceAnswer_;
    int pressesSinceAnswer_ = 0;
    // A human's key stays down for a tenth of a second or so; the desktop
    // moves the keyboard back within milliseconds.
    static constexpr qint64 LostPressWindowMs = 1000;
    int depth_ = 0; // dispatcher calls running, nested through the event pump
    int refusals_ = 0;
    QString spokenLine_;
    int spokenCaret_ = 0;
    bool closing_ = false;
};
