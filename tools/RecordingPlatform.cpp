#include "tools/RecordingPlatform.h"

#include <unistd.h>

#include "tape/Tape.h"

RecordingPlatform::RecordingPlatform(std::string dir)
    : totalWin0(CaptionTotal), dir_(std::move(dir)) {}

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

void RecordingPlatform::playWave(const std::string& path) {
    std::string waveDir = dir_ + "/" + std::string(WaveDirName) + "/";
    if (path.compare(0, waveDir.size(), waveDir) == 0)
        sounds.push_back(path.substr(waveDir.size()));
    else
        sounds.push_back(path);
}

bool RecordingPlatform::canAccess(const std::string& path, int mode) {
    return access(path.c_str(), mode) == 0;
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
    bool ok = answers.front();
    answers.pop_front();
    return ok;
}

void RecordingPlatform::setClipboard(const std::string& text) {
    clipboardSet = text;
    clipboard = text;
}

void RecordingPlatform::clearLog() {
    sounds.clear();
    beeps = 0;
    refusals = 0;
    recorded = 0;
    asked.clear();
    told.clear();
    clipboardSet.reset();
    drawn.clear();
    pumps = 0;
}
