// The calculator's window: the keypad, the seven tape rows and the total
// field at their fixed pixel places. Every key, button click and click on a
// row becomes one call into the dispatcher; the window keeps no state of its
// own beyond the state record it owns.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/Accessible.h"
#include "app/AnswerKeyGuard.h"
#include "app/Preferences.h"
#include "app/QtPlatform.h"
#include "app/ScreenReaderTeller.h"
#include "dispatch/Dispatch.h"
#include "host/Readings.h"

class CommandWindows;
class IdleQueue;
class QLabel;
class QScrollBar;
class Sign;
class TapeChooser;
class TapeView;

class Window : public QWidget, public WindowParts, public SpokenLineSource {
    Q_OBJECT

  public:
    // The window over the tape where `where` says; ops are the operations
    // the dispatcher reaches.
    explicit Window(TapeLocation where, const Operations& ops = RealOperations());
    // The window of a program in `programDir`, with its tape and waves where
    // the desktop finds them for it.
    explicit Window(const QString& programDir, const Operations& ops = RealOperations());
    ~Window() override;

    // The window's Load: reads the tape and draws it, then pumps events once.
    void loadTape();
    // Another start of the program asked for this window: it comes back
    // from the task bar and to the front.
    void bringToFront();
    // Lines another program hands the tape (--add), entered as one step
    // while the calculator is idle, and recorded only when the user
    // records: the channel's answer, with the new total, the first line
    // refused and why, or that the window is busy.
    std::string addLines(const std::vector<std::string>& lines);
    // The toolkit's options the program started with, for the windows it
    // starts for other tapes.
    void setToolkitArgs(std::vector<std::string> args);
    // Called when the window comes to show another tape file (a Record
    // under a new name), with that file's path.
    void onTapeMoved(std::function<void(const std::string&)> moved) { moved_ = std::move(moved); }
    // The file dialog of a Record under a new name.
    std::optional<std::string> askTapeFile(const std::string& current) override;

    State& state() { return state_; }
    // The program's own preferences, from the user's configuration folder.
    Preferences& preferences() { return preferences_; }
    // The preferences as they stand, in the state record's flags and the
    // tape's look; after each change.
    void applyPreferences();
    Platform& platform() { return platform_; }
    // Where the tape lives, as the load reads it.
    const TapeLocation& tapeLocation() const { return where_; }

    QLabel* label(Label label, int row) const override;
    QWidget* focusSinkWidget() const override;
    bool closing() const override { return closing_; }
    QWidget* dialogParent() override { return this; }
    // What the focus sink reads to assistive technology: the current line,
    // with the caret where the edit line's cursor stands, over its row.
    QString spokenLine() const override { return teller_->spokenLine(); }
    int spokenCaret() const override { return teller_->spokenCaret(); }
    QString spokenDescription() const override { return teller_->spokenDescription(); }
    QRect spokenRect() const override;
    void noteRefusal(Refusal why) override {
        // The first cause is the one the user is told: it stopped the input.
        if (!happened_.refused)
            happened_.reason = why;
        happened_.refused = true;
    }
    void noteQuestion() override { happened_.boxShown = true; }
    void noteNotice(const std::string& text) override {
        happened_.boxShown = true;
        happened_.notice = text;
    }
    void noteCopied(const std::string& text) override { happened_.copied = text; }
    void noteCopiedTape() override { happened_.copiedTape = true; }
    void noteRecorded() override { happened_.recorded = true; }
    void notePrinted(Happened::Print how, const std::string& where) override {
        happened_.print = how;
        happened_.printedTo = where;
    }
    void noteReadbackEnded(bool stopped, int line, bool range) override {
        happened_.readback = stopped ? Happened::Readback::Stopped : Happened::Readback::Finished;
        happened_.stoppedAt = line;
        happened_.range = range;
    }
    void beforePump() override;
    void noteSoundFailed() override { happened_.soundFailed = true; }
    void markRowNote(int row, const QString& note) override;
    void markCurrentRow() override;
    void showSettings() override;
    void whenIdle(std::function<void()> task) override;
    // Whether view row `row` shows the mark of a line with a note.
    bool rowNoteMarked(int row) const;

    // The whole window's size, in percent of its own (Zoom.h), which the
    // user's choice with its keys sets and the preferences keep.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // The menu, the keys window and the About box.
    CommandWindows& commandWindows() { return *commandWindows_; }

  signals:
    // The window is closed and no operation is running any more: time to quit.
    void finished();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // What the window itself does for a command that runs no operation.
    void actOn(Command ran);
    // Whether the window may close now; an unnamed tape that holds anything
    // asks first.
    bool mayClose();
    void applyTheme();
    void useOwnCaption();
    void keyPressed(int key, const QString& text, Qt::KeyboardModifiers held);
    // The keys kept for the calculator while a question box was answered, in
    // the order they were typed, once the operation that asked has returned.
    void replayKeysAfterAnswer();
    // Runs one dispatcher call, which returns the command it ran, and has
    // the screen reader hear what it did; `key` is how a text field's
    // screen reader would hear the input by itself.
    template <class Call> void dispatch(Call&& call, Heard key);
    void showLoadNotices();
    // The window's title, the recent tapes and the channel follow the tape
    // file the state record now has.
    void followTapeFile();

    TapeLocation where_;
    std::string shownPath_; // the tape file the title and the channel are for
    std::function<void(const std::string&)> moved_;
    // The client area at the window's own size: the layout's, and the title
    // bar's above it where the window draws its own.
    QSize actualSize_{329, 273};
    int zoom_ = 100;
    Preferences preferences_;
    QtPlatform platform_;
    State state_;
    Operations ops_;

    std::unique_ptr<TapeView> tape_;
    QWidget* caption_ = nullptr; // the window's own title bar, where it has one
    bool captionChecked_ = false;
    QScrollBar* vScroll_ = nullptr;
    std::unique_ptr<ScreenReaderTeller> teller_;
    std::unique_ptr<CommandWindows> commandWindows_;
    std::unique_ptr<TapeChooser> tapes_;
    IdleQueue* idle_ = nullptr;
    Sign* sign_ = nullptr;
    AnswerKeyGuard answerGuard_{this};

    bool replaying_ = false; // the kept keys are going to the calculator
    int depth_ = 0;          // dispatcher calls running, nested through the event pump
    Happened happened_;      // to the input running
    bool closing_ = false;
    bool askingToClose_ = false; // the question before an unnamed tape's close is up
    bool closeWhenIdle_ = false; // a close waits for the readback to return
    // The load has run, and the window has been painted: once both, what
    // the load has to tell is shown.
    bool loaded_ = false;
    bool painted_ = false;
    bool applyingTheme_ = false; // the palettes it gives raise the change it answers
};
