// The calculator's window: the keypad, the seven tape rows and the total
// field at their fixed pixel places. Every key, button click and click on a
// row becomes one call into the dispatcher; the window keeps no state of its
// own beyond the state record it owns.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QWidget>
#include <array>

#include "app/Accessible.h"
#include "app/QtPlatform.h"
#include "dispatch/Dispatch.h"

class QLabel;
class QScrollBar;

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
    void keyPressed(int key, const QString& text, Qt::KeyboardModifiers held);
    template <class Call> void dispatch(Call&& call, bool announce = true);
    // Brings the words that assistive technology reads up to date with the
    // state record; a non-empty announcement becomes the focus sink's text
    // and is sent as a change, so that a screen reader says it.
    void updateAccessibleTexts(const std::string& announcement);
    void sendTextChange(const QString& old, const QString& now);

    QtPlatform platform_;
    State state_;
    Operations ops_;

    std::array<QLabel*, ViewRows> eqaWin_{};
    std::array<QLabel*, ViewRows> ansWin_{};
    QLabel* totalWin_ = nullptr;
    QLabel* totalWin0_ = nullptr;
    QScrollBar* vScroll_ = nullptr;

    int depth_ = 0; // dispatcher calls running, nested through the event pump
    int refusals_ = 0;
    QString spokenLine_;
    int spokenCaret_ = 0;
    bool closing_ = false;
};
