#include "commands/Undo.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>
#include <unistd.h>

#include "commands/TapeContent.h"
#include "store/StateFile.h"
#include "tape/Display.h"
#include "tape/Sound.h"
#include "tape/Translate.h"

namespace {

TapeSnapshot snapshot(const State& s, std::int16_t curLine, std::int16_t topLine) {
    TapeSnapshot taken;
    taken.lines = StoredLines(s);
    taken.total = s.GrandTotal;
    taken.curLine = curLine;
    taken.topLine = topLine;
    return taken;
}

bool sameTape(const TapeSnapshot& snapshot, const State& s) {
    return snapshot.total == s.GrandTotal && snapshot.lines == StoredLines(s);
}

// The tape as it stands, in the tape file's form.
std::string fileForm(const State& s) {
    return FormatStateFile(RecordedContent(s));
}

// The unrecorded tape follows every change; once the tape is the recorded
// one again there is nothing unrecorded to keep. Whatever goes wrong here
// is not the user's concern now: the next change tries again.
// The file is written once the window has shown the change, so that an
// Enter is on the screen without waiting for it.
void keepUnrecorded(State& s) {
    if (s.StatePath.empty())
        return;
    std::string path = UnrecordedPath(s.StatePath);
    if (fileForm(s) == s.history.recordedForm) {
        s.platform->scheduling().whenIdle([path] { unlink(path.c_str()); });
        return;
    }
    s.platform->scheduling().whenIdle(
        [path, tape = RecordedContent(s), makeFolder = s.makeStateFolder] {
            WriteUnrecordedFile(path, tape, makeFolder);
        });
}

void restore(State& s, const TapeSnapshot& to) {
    SetStoredLines(s, to.lines);
    s.GrandTotal = to.total;
    // The line and view of that moment, kept within the tape and the view.
    const int lastCurrent = std::min<int>(s.LastLine + 1, LastTapeLine);
    s.CurLine = static_cast<std::int16_t>(std::clamp<int>(to.curLine, 0, lastCurrent));
    s.TopLine = static_cast<std::int16_t>(
        std::clamp<int>(to.topLine, std::max(0, s.CurLine - LastRow), s.CurLine));
    s.ErrFlag = FlagClear;
    RedrawTape(s);
    SetLabel(s, Label::TotalWin, 0, s.LastLine < 0 ? BlankAnswer : FormatAmount(s.GrandTotal));
}

// Text typed on the current line but not stored.
bool lineEdited(const State& s) {
    return OnNewLine(s) ? !EditEmpty(s) : s.EditText != s.TapeExpr[s.CurLine];
}

// The tape as it stands, with the line and view the user is at: what the
// step taken back or done again returns to.
TapeSnapshot asItStands(const State& s) {
    return snapshot(s, s.CurLine, s.TopLine);
}

// Returns to the newest tape of `from`, keeping the tape as it stands on
// `to` for the way back; the error sound, for `none`, when `from` holds none.
template <class From, class To>
void stepBetween(State& s, From& from, To& to, Refusal none, bool redo) {
    if (from.empty()) {
        ErrorBeep(s, none);
        return;
    }
    TapeSnapshot back = std::move(from.back());
    from.pop_back();
    // The way back is the same step.
    TapeSnapshot here = asItStands(s);
    here.kind = back.kind;
    here.line = back.line;
    to.push_back(std::move(here));
    s.history.taken = StepTaken{.redo = redo, .kind = back.kind, .line = back.line};
    restore(s, back);
    keepUnrecorded(s);
}

// Of the changes one command makes, the one its step is named after.
int weight(Change kind) {
    return static_cast<int>(kind);
}

// The notice that unrecorded changes are there to bring back, with the time
// they were made when the file says it.
std::string unrecordedNotice(const std::optional<std::tm>& t) {
    char day[32];
    char time[16];
    if (!t || std::strftime(day, sizeof day, "%Y-%m-%d", &*t) == 0 ||
        std::strftime(time, sizeof time, "%H:%M", &*t) == 0)
        return Tr("Undo", "The tape was changed earlier and those changes were not recorded.\n"
                          "Ctrl+Z brings them back; Ctrl+Shift+Z then returns to the recorded "
                          "tape.");
    return Fill(Tr("Undo", "The tape was changed on %1 at %2 and those changes were not "
                           "recorded.\nCtrl+Z brings them back; Ctrl+Shift+Z then returns to the "
                           "recorded tape."),
                day, time);
}

} // namespace

void BeginCommand(State& s) {
    History& h = s.history;
    if (h.depth++ > 0)
        return;
    h.changing = false;
    h.taken.reset();
    h.startCurLine = s.CurLine;
    h.startTopLine = s.TopLine;
}

void BeforeTapeChange(State& s, Change kind, int line) {
    History& h = s.history;
    if (h.depth == 0)
        return;
    if (!h.changing) {
        h.changing = true;
        h.before = snapshot(s, h.startCurLine, h.startTopLine);
    } else if (weight(kind) < weight(h.before.kind)) {
        return;
    }
    h.before.kind = kind;
    h.before.line = static_cast<std::int16_t>(line);
}

void EndCommand(State& s) {
    History& h = s.history;
    if (--h.depth > 0 || !h.changing)
        return;
    h.changing = false;
    if (sameTape(h.before, s))
        return;
    h.undo.push_back(std::move(h.before));
    if (h.undo.size() > UndoSteps)
        h.undo.pop_front();
    h.redo.clear();
    keepUnrecorded(s);
}

void UndoChange(State& s) {
    if (lineEdited(s)) {
        s.history.taken = StepTaken{.typing = true, .line = s.CurLine};
        ShowCurrentLine(s);
        return;
    }
    stepBetween(s, s.history.undo, s.history.redo, Refusal::NothingToUndo, false);
}

void RedoChange(State& s) {
    stepBetween(s, s.history.redo, s.history.undo, Refusal::NothingToRedo, true);
}

void OfferUnrecorded(State& s) {
    History& h = s.history;
    h.recordedForm = fileForm(s);
    if (s.StatePath.empty())
        return;
    const std::string path = UnrecordedPath(s.StatePath);
    const StateFileContent unrecorded = ReadStateFile(path);
    if (unrecorded.lines.empty())
        return;
    StateFileContent asRecorded = RecordedContent(s);
    asRecorded.lines = unrecorded.lines;
    asRecorded.total = unrecorded.total;
    if (FormatStateFile(asRecorded) == h.recordedForm)
        return;

    TapeSnapshot offered;
    offered.lines = unrecorded.lines;
    offered.total = unrecorded.total;
    // Brought back, it shows its end, where the latest lines were typed.
    offered.curLine = static_cast<std::int16_t>(
        std::min<int>(static_cast<int>(offered.lines.size()), LastTapeLine));
    offered.topLine = static_cast<std::int16_t>(std::max(0, offered.curLine - LastRow));
    offered.kind = Change::Unrecorded;
    h.undo.push_back(std::move(offered));

    const auto changed = ModifiedAt(path);
    s.platform->questions().notify(unrecordedNotice(
        changed ? std::optional(s.platform->scheduling().localTimeAt(*changed)) : std::nullopt));
}

void TapeRecorded(State& s) {
    s.history.recordedForm = fileForm(s);
    // Also in place of a write of the tape still waiting to be made.
    if (!s.StatePath.empty())
        s.platform->scheduling().whenIdle(
            [path = UnrecordedPath(s.StatePath)] { unlink(path.c_str()); });
}
