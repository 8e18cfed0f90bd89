// A platform that shows and sounds nothing: it keeps the label texts and
// records every effect, for the script driver and the tests.
#pragma once

#include <array>
#include <chrono>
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
    Played playWave(const std::string& path) override;
    void finishSound() override {}
    void systemBeep() override { ++beeps; }
    void refused(Refusal why) override { reasons.push_back(why); }
    // The questions.
    bool askOkCancel(const std::string& text) override;
    std::optional<std::string> askText(const std::string& prompt, const std::string& text) override;
    int askChoice(const std::string& text, const std::vector<std::string>& answers) override;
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
    // Timers run in turn, each once those due before it have run, and
    // before the input that set the first of them returns: the recorder has
    // nothing else to do meanwhile. Time does not pass in the recorder,
    // unless `realTime` makes each wait for its time, as the driver does, so
    // that a Record waits for another program as long as in the window.
    void after(std::chrono::milliseconds delay, std::function<void()> task) override;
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
    int timerRuns = 0;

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
        // One of a question's own answers, by its index. OK is the first,
        // Cancel the last.
        static Answer Choose(int index) {
            Answer a;
            a.choice = index;
            return a;
        }
        bool ok = true;
        bool typed = false; // OK with `text` in the question's line
        std::string text;
        int choice = -1;
    };
    std::deque<Answer> answers;
    // Called with the pump's run number (from 1 since clearLog) on each run.
    std::function<void(int)> onPump;
    // Called with the timer's run number (from 1 since clearLog) before each
    // timer's task runs.
    std::function<void(int)> onTimer;
    bool realTime = false;
    // Held back, the timers wait for runTimers(), so that a test can do in
    // between what the window does while they wait.
    bool holdTimers = false;
    void runTimers();
    // What each play gives; a sound that cannot be heard still counts as
    // played in `sounds`.
    Played playing = Played::Heard;

  private:
    struct Timer {
        std::chrono::milliseconds due;
        std::function<void()> task;
    };
    std::string waveDir_;
    std::vector<Timer> timers_;
    bool runningTimers_ = false;
    std::chrono::milliseconds clock_{0}; // the time the timers have reached
};
