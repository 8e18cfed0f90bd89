#include "commands/Record.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <optional>

#include "commands/FileWords.h"
#include "commands/Navigate.h"
#include "commands/TapeContent.h"
#include "commands/Undo.h"
#include "store/StateFile.h"
#include "tape/Display.h"
#include "tape/Sound.h"
#include "tape/Translate.h"

namespace {

// A Record that finds the tape's folder locked by someone else tries again
// this often, this many times (two seconds in all), while the window goes
// on; then it says so, and the tape stays in the window and beside it.
constexpr auto RecordRetry = std::chrono::milliseconds(50);
constexpr int RecordTries = 40;

std::string keptNotice(KeptAs why, const std::string& path) {
    if (why == KeptAs::Damaged)
        return Fill(Tr("Record", "The tape file could not be read whole; it was kept as\n%1"),
                    path);
    return Fill(Tr("Record", "The tape file was changed by another window or program since this "
                             "window read it; that file was kept as\n%1"),
                path);
}

// Record sounds the error and says why, with the tape file's path.
void refuseRecord(State& s, const std::string& notice) {
    ErrorBeep(s, Refusal::RecordFailed);
    s.platform->questions().notify(notice);
}

// One try of the Record waiting. Under the folder's lock the file is
// compared with the one this window last read or recorded: a file that was
// not read whole may hold more than the tape in memory, and one written by
// someone else since holds what they recorded, so before Record replaces
// either it moves aside under a name of its own, and one that cannot be
// moved is not replaced. The notice of where it went comes once the tape is
// written. A file its owner made read-only is not replaced at all.
void tryRecord(State& s, bool closing = false) {
    s.recordTry = false;
    if (!s.recordWaiting)
        return;
    RecordCheck check;
    check.seen = s.fileSeen;
    check.notReadWhole = s.fileNotReadWhole;
    check.makeFolder = s.makeStateFolder;
    check.stamp = KeptStamp(s.platform->scheduling().localTime());
    const RecordResult result = RecordStateFile(s.StatePath, *s.recordWaiting, check);
    using Outcome = RecordResult::Outcome;
    if (result.outcome == Outcome::Busy && --s.recordTriesLeft > 0) {
        s.recordTry = true;
        s.platform->scheduling().after(RecordRetry, [&s] { tryRecord(s); });
        return;
    }
    s.recordWaiting.reset();
    // The file that was there is kept, whatever the write then did: what
    // stands at the tape file's place now is none this window has seen.
    if (!result.keptPath.empty()) {
        s.fileNotReadWhole = false;
        s.fileSeen.reset();
    }
    if (closing && result.outcome != Outcome::Written)
        return;
    const std::string reason = ReasonWords(result.error);
    switch (result.outcome) {
    case Outcome::Busy:
        refuseRecord(s, Fill(Tr("Record", "The tape could not be recorded: another program kept "
                                          "the tape's folder locked for two seconds; the tape "
                                          "stays in the window\n%1"),
                             s.StatePath));
        return;
    case Outcome::ReadOnly:
        refuseRecord(s, Fill(Tr("Record", "The tape could not be recorded: the tape file is "
                                          "read-only\n%1"),
                             s.StatePath));
        return;
    case Outcome::NotKept:
        refuseRecord(s, Fill(result.keptAs == KeptAs::Damaged
                                 ? Tr("Record", "The tape could not be recorded: the file there "
                                                "could not be read whole and could not be kept "
                                                "aside (%1)\n%2")
                                 : Tr("Record", "The tape could not be recorded: the file there "
                                                "was changed by another window or program and "
                                                "could not be kept aside (%1)\n%2"),
                             reason, s.StatePath));
        return;
    case Outcome::Failed:
        refuseRecord(
            s, Fill(Tr("Record", "The tape could not be recorded: %1\n%2"), reason, s.StatePath));
        if (!result.keptPath.empty())
            s.platform->questions().notify(keptNotice(result.keptAs, result.keptPath));
        return;
    case Outcome::Written:
        break;
    }
    s.fileNotReadWhole = false;
    s.fileSeen = result.written;
    // The tape recorded under a new name: what waited beside the one it
    // left is recorded now.
    if (!s.tapeLeft.empty() && s.tapeLeft != s.StatePath)
        RemoveUnrecordedFile(UnrecordedPath(s.tapeLeft));
    s.tapeLeft.clear();
    TapeRecorded(s, result.written);
    s.platform->desk().tapeRecorded();
    if (!result.keptPath.empty())
        s.platform->questions().notify(keptNotice(result.keptAs, result.keptPath));
}

// Record's save of the tape as it stands now. Should an earlier Record
// still wait for the folder, this tape takes its place, and the tries
// start over.
void recordFile(State& s) {
    s.recordWaiting = FormatStateFile(RecordedContent(s));
    s.recordTriesLeft = RecordTries;
    if (!s.recordTry)
        tryRecord(s);
}

// What the user is told when the tape loaded short: how much of it came in,
// and that the file is not lost.
std::string loadedShortNotice(const State& s, FileStatus status, int error) {
    std::string what;
    const int lines = s.LastLine + 1;
    if (status == FileStatus::Unreadable && (error == ELOOP || error == EACCES))
        // A link that is not followed, or a file its user may not read, says
        // why; a folder or a pipe in its place plainly is no tape file.
        what = Fill(Tr("Record", "The tape file could not be read (%1), so the tape starts empty."),
                    ReasonWords(error));
    else if (status == FileStatus::Unreadable)
        what = Tr("Record", "The tape file could not be read, so the tape starts empty.");
    else if (lines == 0)
        what = Tr("Record", "The tape file could not be read whole: no line was read.");
    else if (lines == 1)
        what = Tr("Record", "The tape file could not be read whole: 1 line was read.");
    else
        what = Tr("Record", "The tape file could not be read whole: %n lines were read.", nullptr,
                  lines);
    return Fill(
        Tr("Record", "%1\nThe file will be kept under a name of its own at the first Record:\n%2"),
        what, s.StatePath);
}

} // namespace

void LoadState(State& s, const TapeLocation& where) {
    s.WaveDir = where.waveDir + "/";
    s.StatePath = where.statePath;
    s.makeStateFolder = where.makeFolder;
    if (s.StatePath.empty()) {
        // An unnamed tape starts empty and has no file until it is recorded.
        SetStoredLines(s, {});
        s.GrandTotal = 0;
        s.TopLine = 0;
        s.CurLine = 0;
        ShowCurrentLine(s);
        return;
    }

    // A seed is only the starting tape: the file Record writes is StatePath.
    const bool seeded = !where.seedPath.empty();
    FileBytes onDisk = ReadTapeFileBytes(seeded ? where.seedPath : s.StatePath);
    StateFileContent file = StateFileFromBytes(onDisk);
    s.fileNotReadWhole =
        !seeded && (file.status == FileStatus::Damaged || file.status == FileStatus::Unreadable);
    if (!seeded && onDisk.status != FileStatus::Missing)
        s.fileSeen = std::move(onDisk.bytes);
    s.TaxPercent = file.taxPercent;
    s.ConfirmMode = file.confirmMode;
    SetStoredLines(s, file.lines);
    s.GrandTotal = file.lines.empty() ? 0 : file.total;
    s.TopLine = 0;
    s.CurLine = 0;

    if (s.LastLine < 0) {
        // The rows below and the total field keep the blank texts they were
        // created with.
        ShowCurrentLine(s);
    } else {
        RedrawTape(s);
        SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
    }
    if (s.fileNotReadWhole)
        s.loadNotices.push_back(loadedShortNotice(s, file.status, onDisk.error));
}

namespace {

// Record's commit: Enter on a line being typed; false when it was refused.
bool committedForRecord(State& s) {
    if (OnNewLine(s) && EditEmpty(s))
        return true;
    if (!CommitAndStepDown(s))
        return false;
    ShowCurrentLine(s);
    return true;
}

} // namespace

void RecordTapeAs(State& s) {
    // Asked first: a platform with no file question (the driver) does
    // nothing at all, and a line is stored only for a Record that goes on.
    const std::optional<std::string> path = s.platform->questions().askTapeFile(s.StatePath);
    if (!path || path->empty() || !committedForRecord(s))
        return;
    if (*path != s.StatePath) {
        // Only what is recorded from now on is this window's file; the file
        // there, if any, is one it has not read, and is kept.
        if (s.tapeLeft.empty())
            s.tapeLeft = s.StatePath;
        s.StatePath = *path;
        s.fileSeen.reset();
        s.fileNotReadWhole = false;
        s.makeStateFolder = false;
    }
    recordFile(s);
}

void RecordTape(State& s) {
    if (s.StatePath.empty()) {
        RecordTapeAs(s);
        return;
    }
    if (s.ConfirmMode.asksBeforeRecord() &&
        !s.platform->questions().askOkCancel(Tr("Record", "Record screen ?")))
        return;
    if (OnNewLine(s) && EditEmpty(s)) {
        recordFile(s);
        return;
    }
    // Record on a line is Enter followed by the save.
    if (!CommitAndStepDown(s))
        return;
    recordFile(s);
    ShowCurrentLine(s);
}

void ClearTape(State& s) {
    // Not EditEmpty: a lone "0" on the new line of an empty tape is nothing
    // to clear wherever the cursor stands.
    if (s.LastLine < 0 && (s.CurLen == 0 || s.EditText == "0"))
        return;
    if (s.ConfirmMode.asksBeforeClear() &&
        !s.platform->questions().askOkCancel(Tr("Record", "Clear screen ?")))
        return;
    BeforeTapeChange(s, Change::Clear, 0);
    s.LastLine = -1;
    s.TopLine = 0;
    s.CurLine = 0;
    for (std::string& note : s.TapeNote)
        note.clear();
    for (int r = 1; r < ViewRows; ++r) {
        SetLabel(s, Label::EqaWin, r, "");
        SetLabel(s, Label::AnsWin, r, BlankAnswer);
    }
    s.GrandTotal = 0;
    SetLabel(s, Label::TotalWin, 0, BlankAnswer);
    ShowCurrentLine(s);
}

void RecordBeforeClose(State& s) {
    if (!s.recordWaiting)
        return;
    // Once more, and at once: should the folder still be held, the tape
    // waits in the file beside it, which the close brings up to date.
    s.recordTriesLeft = 1;
    tryRecord(s, true);
}
