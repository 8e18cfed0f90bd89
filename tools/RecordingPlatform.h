// A platform that shows and sounds nothing: it keeps the label texts and
// records every effect, for the script driver and the tests.
#pragma once

#include <array>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tape/Platform.h"

class RecordingPlatform : public PlatformOfAllRoles {
  public:
    // Sounds from `waveDir` are logged by their file name alone.
    explicit RecordingPlatform(std::string waveDir = "");

    // The screen.
    void setLabel(Label label, int row, const std::string& text) override;
    void setRowNote(int row, const std::string& note) override;
    void focusSink() override {}
    // The sound.
    void playWave(const std::string& path) override;
    void finishSound() override {}
    void systemBeep() override { ++beeps; }
    void refused(Refusal why) override { reasons.push_back(why); }
    // The questions.
    bool askOkCancel(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& text) override;
    void notify(const std::string& text) override { told.push_back(text); }
    // The desk.
    void setClipboard(const std::string& text) override;
    void setClipboardTable(const std::string& text, const std::string& csv) override;
    std::optional<std::string> clipboardText() override { return clipboard; }
    void printTape(const std::string& listing) override { printed.push_back(listing); }
    void tapeRecorded() override { ++recorded; }
    // The scheduling.
    void pumpEvents() override;
    // Nothing is drawn, so the task runs at once.
    void whenIdle(std::function<void()> task) override { task(); }
    std::tm localTime() override { return clock; }
    std::tm localTimeAt(std::time_t) override { return clock; }

    // Forgets what the last line did; label texts and the clipboard stay.
    void clearLog();

    static std::string labelName(Label label, int row);
    // 2000-01-01 00:00:00, local time.
    static std::tm StoppedClock();

    // Texts as last set, starting with those the window has at creation.
    std::array<std::string, 7> eqaWin, ansWin;
    std::string totalWin, totalWin0;

    // Effects since the last clearLog().
    std::vector<std::string> sounds;
    int beeps = 0;
    std::vector<Refusal> reasons; // of each refusal, in order; the driver prints none
    int recorded = 0;             // Records that wrote the tape; the driver prints nothing of it
    std::vector<std::string> asked;
    std::vector<std::string> told;
    std::optional<std::string> clipboardSet;
    std::vector<std::string> drawn;
    int pumps = 0;

    // The clipboard's text, or nothing before the first copy; the CSV form
    // when a table was put on it.
    std::optional<std::string> clipboard;
    std::optional<std::string> clipboardCsv;
    // The note mark of each view row, as last set.
    std::array<std::string, 7> rowNotes;
    // Every listing handed to the printer.
    std::vector<std::string> printed;

    // The clock stands still, so that whatever is named after the time comes
    // out the same on every run.
    std::tm clock = StoppedClock();

    // Answers for the question boxes, used in order; OK when none is left.
    // A text answer is OK with that text in a question's line (and plain OK
    // for a question without one).
    struct Answer {
        // So that the answers to plain questions read as true and false.
        Answer(bool okay = true) : ok(okay) {}
        explicit Answer(std::string line) : typed(true), text(std::move(line)) {}
        bool ok = true;
        bool typed = false; // OK with `text` in the question's line
        std::string text;
    };
    std::deque<Answer> answers;
    // Called with the pump's run number (from 1 since clearLog) on each run.
    std::function<void(int)> onPump;

  private:
    std::string waveDir_;
};
