/*
 * Stands in for the window: label texts, sounds, questions and other effects go into plain members
 * that can be read after an input. The logs grow until clearLog() empties them, while the label
 * texts and the clipboard keep their last state. The three question methods share one queue of
 * prepared answers and take one from its front for each question. Timers are kept in a list that
 * after() drains at once through runTimers(), unless they are held.
 */
#include "tools/RecordingPlatform.h"

#include <algorithm>
#include <thread>

#include "tape/Tape.h"

RecordingPlatform::RecordingPlatform(std::string waveDir)
    : totalWin0(CaptionTotal), waveDir_(std::move(waveDir)) {}

std::tm RecordingPlatform::StoppedClock() {
    std::tm t{};
    t.tm_year = 100;
    t.tm_mday = 1;
    return t;
}

std::string RecordingPlatform::labelName(Label label, int row) {
    switch (label) {
    case Label::EqaWin:
        return "EqaWin(" + std::to_string(row) + ")";
    case Label::AnsWin:
        return "AnsWin(" + std::to_string(row) + ")";
    case Label::TotalWin:
        return "TotalWin";
    case Label::TotalWin0:
        return "TotalWin0";
    }
    return "";
}

// The name is logged on each call, even when the text is unchanged. A row outside 0 to 6 makes
// at() throw.
void RecordingPlatform::setLabel(Label label, int row, const std::string& text) {
    drawn.push_back(labelName(label, row));
    switch (label) {
    case Label::EqaWin:
        eqaWin.at(static_cast<std::size_t>(row)) = text;
        break;
    case Label::AnsWin:
        ansWin.at(static_cast<std::size_t>(row)) = text;
        break;
    case Label::TotalWin:
        totalWin = text;
        break;
    case Label::TotalWin0:
        totalWin0 = text;
        break;
    }
}

Played RecordingPlatform::playWave(const std::string& path) {
    const std::string inside = waveDir_ + "/";
    if (!waveDir_.empty() && path.compare(0, inside.size(), inside) == 0)
        sounds.push_back(path.substr(inside.size()));
    else
        sounds.push_back(path);
    return playing;
}

int RecordingPlatform::askChoice(const std::string& text, const std::vector<std::string>& answers) {
    asked.push_back(text);
    if (answers.empty())
        return 0;
    const int last = static_cast<int>(answers.size()) - 1;
    // The parameter hides the member of the same name, so `this->` is what reaches the queue of
    // prepared answers.
    if (this->answers.empty())
        return 0;
    const Answer answer = this->answers.front();
    this->answers.pop_front();
    // An index past the end means the last answer: choice 5 of three answers gives 2. With choice
    // -1, `ok` picks the first or the last.
    if (answer.choice >= 0)
        return std::min(answer.choice, last);
    return answer.ok ? 0 : last;
}

void RecordingPlatform::after(std::chrono::milliseconds delay, std::function<void()> task) {
    timers_.push_back({clock_ + delay, std::move(task)});
    if (!holdTimers)
        runTimers();
}

void RecordingPlatform::runTimers() {
    // A task may call after() and so come back here. Its timer then just joins the list, and the
    // outer loop runs it in its turn.
    if (runningTimers_)
        return;
    runningTimers_ = true;
    while (!timers_.empty()) {
        // Of timers due at the same time the first in the list is found, so they run in the order
        // they were set.
        auto next = std::min_element(timers_.begin(), timers_.end(),
                                     [](const Timer& a, const Timer& b) { return a.due < b.due; });
        // Taken out of the list before it runs, since the task may add timers and so invalidate
        // `next`.
        Timer timer = std::move(*next);
        timers_.erase(next);
        if (realTime && timer.due > clock_)
            std::this_thread::sleep_for(timer.due - clock_);
        clock_ = std::max(clock_, timer.due);
        ++timerRuns;
        if (onTimer)
            onTimer(timerRuns);
        timer.task();
    }
    runningTimers_ = false;
}

void RecordingPlatform::pumpEvents() {
    ++pumps;
    if (onPump)
        onPump(pumps);
}

bool RecordingPlatform::askOkCancel(const std::string& text) {
    asked.push_back(text);
    if (answers.empty())
        return true;
    bool ok = answers.front().ok;
    answers.pop_front();
    return ok;
}

std::optional<std::string> RecordingPlatform::askText(const std::string& prompt,
                                                      const std::string& text) {
    asked.push_back(prompt);
    if (answers.empty())
        return text;
    const bool ok = answers.front().ok;
    // A plain OK accepts the text the question offered.
    std::string typed = answers.front().typed ? answers.front().text : text;
    answers.pop_front();
    if (!ok)
        return std::nullopt;
    return typed;
}

void RecordingPlatform::setClipboard(const std::string& text) {
    clipboardSet = text;
    clipboard = text;
    // A CSV form belongs to the text it came with. setClipboardTable() sets its own after this
    // call.
    clipboardCsv.reset();
}

void RecordingPlatform::setClipboardTable(const std::string& text, const std::string& csv) {
    setClipboard(text);
    clipboardCsv = csv;
}

void RecordingPlatform::setRowNote(int row, const std::string& note) {
    rowNotes.at(static_cast<std::size_t>(row)) = note;
}

void RecordingPlatform::clearLog() {
    sounds.clear();
    beeps = 0;
    reasons.clear();
    recorded = 0;
    asked.clear();
    told.clear();
    clipboardSet.reset();
    drawn.clear();
    pumps = 0;
    timerRuns = 0;
}
