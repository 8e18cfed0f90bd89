#include "commands/Record.h"

#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>

#include "commands/Navigate.h"
#include "commands/TapeContent.h"
#include "commands/Undo.h"
#include "store/AtomicFile.h"
#include "store/KeepAside.h"
#include "store/StateFile.h"
#include "tape/Display.h"
#include "tape/Sound.h"
#include "tape/Translate.h"

namespace {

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

// Whether the file at StatePath is no longer the one this window last read
// or wrote: another window recorded over it, or an editor changed it.
bool changedOnDisk(const State& s) {
    FileBytes now = ReadFileBytes(s.StatePath);
    if (now.status == FileStatus::Missing)
        return false;
    return !s.fileSeen || now.status != FileStatus::Whole || now.bytes != *s.fileSeen;
}

std::string keptNotice(KeptAs why, const std::string& path) {
    if (why == KeptAs::Damaged)
        return Fill(Tr("Record", "The tape file could not be read whole; it was kept as\n%1"),
                    path);
    return Fill(Tr("Record", "The tape file was changed by another window or program since this "
                             "window read it; that file was kept as\n%1"),
                path);
}

// Record's save. A file that was not read whole may hold more than the tape
// in memory, and one written by someone else since this window read it holds
// what they recorded, so before Record replaces either it moves aside under
// a name of its own; one that cannot be moved is not replaced. The notice of
// where it went comes once the tape is written. A file its owner made
// read-only is not replaced at all.
void recordFile(State& s) {
    if (OwnerCannotWrite(s.StatePath)) {
        ErrorBeep(s, Refusal::RecordFailed);
        s.platform->questions().notify(
            Fill(Tr("Record", "The tape could not be recorded: the tape file is read-only\n%1"),
                 s.StatePath));
        return;
    }
    KeptAs why = KeptAs::Damaged;
    MoveResult kept;
    if (s.fileNotReadWhole || changedOnDisk(s)) {
        why = s.fileNotReadWhole ? KeptAs::Damaged : KeptAs::Replaced;
        kept = KeepAside(FileBehindLinks(s.StatePath), why,
                         timeStamp(s.platform->scheduling().localTime()));
        if (!kept.ok() && kept.error != ENOENT) {
            ErrorBeep(s, Refusal::RecordFailed);
            s.platform->questions().notify(Fill(
                why == KeptAs::Damaged
                    ? Tr("Record", "The tape could not be recorded: the file there could not be "
                                   "read whole and could not be kept aside (%1)\n%2")
                    : Tr("Record", "The tape could not be recorded: the file there was changed "
                                   "by another window or program and could not be kept aside "
                                   "(%1)\n%2"),
                reason(kept.error), s.StatePath));
            return;
        }
        s.fileNotReadWhole = false;
        s.fileSeen.reset();
    }
    SaveState(s);
    if (!kept.path.empty())
        s.platform->questions().notify(keptNotice(why, kept.path));
}

// What the user is told when the tape loaded short: how much of it came in,
// and that the file is not lost.
std::string loadedShortNotice(const State& s, FileStatus status) {
    std::string what;
    const int lines = s.LastLine + 1;
    if (status == FileStatus::Unreadable)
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

    // A seed is only the starting tape: the file Record writes is StatePath.
    const bool seeded = !where.seedPath.empty();
    FileBytes onDisk = ReadFileBytes(seeded ? where.seedPath : s.StatePath);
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
        s.platform->questions().notify(loadedShortNotice(s, file.status));
}

void SaveState(State& s) {
    StateFileContent file = RecordedContent(s);
    FileResult written = WriteStateFile(s.StatePath, file, s.makeStateFolder);
    if (!written.ok()) {
        ErrorBeep(s, Refusal::RecordFailed);
        s.platform->questions().notify(Fill(Tr("Record", "The tape could not be recorded: %1\n%2"),
                                            reason(written.error), s.StatePath));
        return;
    }
    s.fileSeen = FormatStateFile(file);
    TapeRecorded(s);
    s.platform->desk().tapeRecorded();
}

void RecordTape(State& s) {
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
