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
#include "host/Readings.h"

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
    // What the focus sink reads to assistive technology: the current line,
    // with the caret where the edit line's cursor stands, over its row.
    QString spokenLine() const override { return spokenLine_; }
    int spokenCaret() const override { return spokenCaret_; }
    QRect spokenRect() const override;
    void noteRefusal() override { happened_.refused = true; }
    void noteQuestion() override { happened_.boxShown = true; }
    void noteNotice(const std::string& text) override {
        happened_.boxShown = true;
        happened_.notice = text;
    }
    void noteCopied(const std::string& text) override { happened_.copied = text; }
    void noteCopiedTape() override { happened_.copiedTape = true; }
    void noteRecorded() override { happened_.recorded = true; }
    void markRowNote(int row, const QString& note) override;
    void whenIdle(std::function<void()> task) override;
    // Whether view row `row` shows the mark of a line with a note.
    bool rowNoteMarked(int row) const;

  signals:
    // The window is closed and no operation is running any more: time to quit.
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // How a screen reader comes to hear what an input did. The keys of a
    // text field it reads by itself from the focus's change: it echoes a
    // typed key, reads the text that Enter puts in, the line the caret lands
    // on after Up, Down and the Page keys, the character at the caret after
    // Left and Right, and what Backspace and Delete take out. Anything else
    // (letters it takes for typing, Home, End, Esc, clicks) it must be told.
    enum class Heard { Typing, Stored, LineMove, CharMove, Erase, Told };
    // The commands whose words the change of the state record does not give.
    enum class Act { Other, Load, Go, Clear, Readback };
    struct Input {
        Heard heard = Heard::Told;
        Act act = Act::Other;
    };
    static Input keyInput(int code, int modifiers, int c);
    static Input clickInput(Button button);

    void buildLabels();
    void buildKeypad();
    void applyTheme();
    void useOwnCaption();
    void keyPressed(int key, const QString& text, Qt::KeyboardModifiers held);
    void runIdleTask();
    // The keys that reached a question box after it was answered, in the
    // order they were typed, for the calculator once the operation that
    // asked has returned.
    void replayKeysAfterAnswer();
    bool pressLostAfterAnswer(quint64 releaseTime) const;
    template <class Call> void dispatch(Call&& call, Input input);
    // Brings the words that assistive technology reads up to date with the
    // state record and has a screen reader say what the input did, once.
    void tell(const Readings& before, Happened happened, Input input);
    // The rows, the total field and the Speak key by what they now read.
    void updateNames(bool stillEditing);
    void sendChange(const QString& old, const QString& now);
    void sendCaret();
    void sayPendingSoon();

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
    SpokenNotice* notice_ = nullptr;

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
    quint64 boxInputTime_ = 0; // the stamp of the box's last key or click, 0 if none
    quint64 answerTime_ = 0;   // that stamp when the box went away
    int pressesSinceAnswer_ = 0;
    // A human's key stays down for a tenth of a second or so; the desktop
    // moves the keyboard back within milliseconds.
    static constexpr qint64 LostPressWindowMs = 1000;
    bool replaying_ = false; // those keys are going to the calculator
    int depth_ = 0;          // dispatcher calls running, nested through the event pump
    Happened happened_;      // to the input running
    QString spokenLine_;
    int spokenCaret_ = 0;
    int sentCaret_ = -1;  // the caret a screen reader was last told of
    int markedLine_ = -1; // the line whose reading says it is being edited
    // What happened while a box had the keyboard, to be said with the current
    // line when the window has it back.
    QString pending_;
    bool closing_ = false;
    // What waits to run once the window has drawn: the latest write of the
    // unrecorded tape.
    std::function<void()> idleTask_;
};
