#include "commands/Record.h"

#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>

#include "commands/Navigate.h"
#include "store/KeepAside.h"
#include "store/StateFile.h"
#include "tape/Display.h"
#include "tape/Sound.h"

namespace {

// Record writes the percent back as it was read, so that '7.9' stays '7.9'
// instead of picking up the noise of a round trip through single precision.
std::string percentToWrite(const State& s) {
    if (!s.taxPercent.empty() && TaxRateFromPercent(s.taxPercent) == s.TaxRate)
        return s.taxPercent;
    return PercentFromTaxRate(s.TaxRate);
}

bool asksBeforeRecord(const State& s) {
    return s.ConfirmMode != "0" && s.ConfirmMode != "1";
}

bool asksBeforeClear(const State& s) {
    return s.ConfirmMode != "0" && s.ConfirmMode != "2";
}

std::string reason(int error) {
    return std::generic_category().message(error);
}

// 'YYYYMMDD-HHMMSS' of the local time, for the name a damaged file is kept
// under.
std::string timeStamp(const std::tm& t) {
    char text[32];
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &t) == 0)
        return "kept";
    return text;
}

// Record's save. A file that was not read whole may hold more than the tape
// in memory, so before the first Record replaces it, it moves aside under a
// name of its own; one that cannot be moved is not replaced. The notice of
// where it went comes once the tape is written.
void recordFile(State& s) {
    std::optional<std::string> kept;
    if (s.fileNotReadWhole) {
        int error = 0;
        kept = KeepAside(s.StatePath, timeStamp(s.platform->localTime()), &error);
        if (!kept && error != ENOENT) {
            ErrorBeep(s);
            s.platform->notify("The tape could not be recorded: the file there could not be "
                               "read whole and could not be kept aside (" +
                               reason(error) + ")\n" + s.StatePath);
            return;
        }
        s.fileNotReadWhole = false;
    }
    SaveState(s);
    if (kept)
        s.platform->notify("The tape file could not be read whole; it was kept as\n" + *kept);
}

} // namespace

void LoadState(State& s) {
    std::string programDir = s.platform->programDir();
    s.WaveDir = programDir + "/" + std::string(WaveDirName) + "/";
    StateLocation where = LocateStateFile(
        programDir, s.platform->userDataDir(),
        [&s](const std::string& path, int mode) { return s.platform->canAccess(path, mode); });
    s.StatePath = where.statePath;
    s.seedPath = where.seedPath;

    StateFileContent file = ReadStateFile(s.seedPath.empty() ? s.StatePath : s.seedPath);
    s.fileNotReadWhole = s.seedPath.empty() && (file.status == FileStatus::Damaged ||
                                                file.status == FileStatus::Unreadable);
    s.taxPercent = file.taxPercent;
    s.TaxRate = TaxRateFromPercent(s.taxPercent);
    s.ConfirmMode = file.confirmMode;
    s.LastLine = static_cast<std::int16_t>(static_cast<int>(file.lines.size()) - 1);
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        s.TapeExpr[i] = file.lines[i].expr;
        s.TapeValue[i] = file.lines[i].value;
    }
    s.GrandTotal = file.lines.empty() ? 0 : file.total;
    s.TopLine = 0;
    s.CurLine = 0;

    if (s.LastLine < 0) {
        // The rows below and the total field keep the blank texts they were
        // created with.
        ShowCurrentLine(s);
        return;
    }
    RedrawTape(s);
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
}

void SaveState(State& s) {
    StateFileContent file;
    file.taxPercent = percentToWrite(s);
    file.confirmMode = s.ConfirmMode;
    for (int i = 0; i <= s.LastLine; ++i)
        file.lines.push_back({s.TapeExpr[i], s.TapeValue[i]});
    file.total = s.GrandTotal;
    std::string dataDir = s.platform->userDataDir();
    bool inDataDir = !dataDir.empty() && s.StatePath == dataDir + "/" + std::string(StateFileName);
    int error = 0;
    if (!WriteStateFile(s.StatePath, file, inDataDir, &error)) {
        ErrorBeep(s);
        s.platform->notify("The tape could not be recorded: " + reason(error) + "\n" + s.StatePath);
        return;
    }
    s.platform->tapeRecorded();
}

void RecordTape(State& s) {
    if (asksBeforeRecord(s) && !s.platform->askOkCancel("Record screen ?"))
        return;
    if (OnNewLine(s) && EditEmpty(s)) {
        recordFile(s);
        return;
    }
    if (s.CurLine == LastTapeLine) {
        ErrorBeep(s);
        return;
    }
    CommitLine(s);
    if (s.ErrFlag == FlagSet)
        return;

    // The same step down as Enter takes after its commit.
    StepDown(s);
    recordFile(s);
    ShowCurrentLine(s);
}

void ClearTape(State& s) {
    // Not EditEmpty: a lone "0" on the new line of an empty tape is nothing
    // to clear wherever the cursor stands.
    if (s.LastLine < 0 && (s.CurLen == 0 || s.EditText == "0"))
        return;
    if (asksBeforeClear(s) && !s.platform->askOkCancel("Clear screen ?"))
        return;
    s.LastLine = -1;
    s.TopLine = 0;
    s.CurLine = 0;
    for (int r = 1; r < ViewRows; ++r) {
        SetLabel(s, Label::EqaWin, r, "");
        SetLabel(s, Label::AnsWin, r, BlankAnswer);
    }
    s.GrandTotal = 0;
    SetLabel(s, Label::TotalWin, 0, BlankAnswer);
    ShowCurrentLine(s);
}
