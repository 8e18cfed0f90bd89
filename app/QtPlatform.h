// The calculator's outside world on the desktop: label texts go to the
// window's labels, sounds to the wave player, questions and notices to
// message boxes.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/Readings.h"
#include "tape/Platform.h"

class QLabel;
class QWidget;

// What the platform needs of the window it shows the calculator in.
class WindowParts {
  public:
    virtual ~WindowParts() = default;
    // The label the view writes to, or null for a row outside the view.
    virtual QLabel* label(Label label, int row) const = 0;
    // The control that holds the keyboard focus.
    virtual QWidget* focusSinkWidget() const = 0;
    // Set from the moment the user closes the window.
    virtual bool closing() const = 0;
    // The parent of the question boxes.
    virtual QWidget* dialogParent() = 0;
    // What the calculator did that the labels do not show, for the window to
    // tell a screen reader. The error sound is about to play: the input was
    // refused, for the cause `why`.
    virtual void noteRefusal(Refusal why) = 0;
    // A question box (or another dialog) is about to take the keyboard.
    virtual void noteQuestion() = 0;
    // A notice box with this text is about to take the keyboard.
    virtual void noteNotice(const std::string& text) = 0;
    virtual void noteCopied(const std::string& text) = 0;
    virtual void noteCopiedTape() = 0;
    virtual void noteRecorded() = 0;
    // How the print dialog ended, and where the tape went.
    virtual void notePrinted(Happened::Print how, const std::string& where) = 0;
    // A readback has ended, stopped on `line` (-1 in the total) or not.
    virtual void noteReadbackEnded(bool stopped, int line, bool range) = 0;
    // The event pump is about to run inside an operation (a readback).
    virtual void beforePump() = 0;
    // A sound could not be played.
    virtual void noteSoundFailed() = 0;
    // Marks a view row as holding a line with a note ("" for none).
    virtual void markRowNote(int row, const QString& note) = 0;
    // The current line's row, highlighted where the view now has it.
    virtual void markCurrentRow() = 0;
    // Shows the settings, as a box that takes the keyboard until it is closed.
    virtual void showSettings() = 0;
    // Runs the task after the window has drawn, in place of one still waiting.
    virtual void whenIdle(std::function<void()> task) = 0;
    // Where to record the tape under a new name: the file the user chose,
    // or nothing.
    virtual std::optional<std::string> askTapeFile(const std::string& current) = 0;
};

class QtPlatform : public PlatformOfAllRoles {
  public:
    explicit QtPlatform(WindowParts& window);

    // The screen.
    void setLabel(Label label, int row, const std::string& text) override;
    void setRowNote(int row, const std::string& note) override;
    void focusSink() override;
    // The sound.
    Played playWave(const std::string& path) override;
    void finishSound() override;
    void systemBeep() override;
    void refused(Refusal why) override;
    void readbackEnded(bool stopped, int line, bool range) override;
    // The questions.
    bool askOkCancel(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& text) override;
    int askChoice(const std::string& text, const std::vector<std::string>& answers) override;
    void notify(const std::string& text) override;
    void showSettings() override;
    std::optional<std::string> askTapeFile(const std::string& current) override;
    // The desk.
    void setClipboard(const std::string& text) override;
    void setClipboardTable(const std::string& text, const std::string& csv) override;
    std::optional<std::string> clipboardText() override;
    void printTape(const std::string& listing) override;
    void tapeRecorded() override;
    // The scheduling.
    void pumpEvents() override;
    void whenIdle(std::function<void()> task) override;
    void after(std::chrono::milliseconds delay, std::function<void()> task) override;
    std::tm localTime() override;
    std::tm localTimeAt(std::time_t when) override;

  private:
    WindowParts& window_;
};
