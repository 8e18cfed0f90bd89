#include "commands/Undo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <optional>

#include "commands/FileWords.h"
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

// What the user is told when the unrecorded tape cannot be kept: once, until
// a write works again.
void tellOnce(State& s, const std::string& why, const std::string& path) {
    if (s.unrecorded.told)
        return;
    s.unrecorded.told = true;
    s.platform->questions().notify(
        Fill(Tr("Undo", "The changes not recorded yet cannot be kept beside the tape: %1.\n%2\n"
                        "Until that is put right, only Record keeps what is typed."),
             why, path));
}

// Brings the file beside the tape file up to date with the tape as it
// stands: removed once the tape is the recorded one again, else written.
// Changes found there at the start that were not brought back are first
// kept aside, and nothing there that is not the program's own file (a link,
// a folder, a file it may not read) is replaced or removed.
void bringUnrecordedUpToDate(State& s) {
    if (s.StatePath.empty())
        return;
    UnrecordedFile& u = s.unrecorded;
    const std::string path = UnrecordedPath(s.StatePath);
    const std::string form = fileForm(s);
    if (u.found) {
        if (!u.damaged && form == u.foundForm) {
            // The changes are back in the window: the file holds this tape.
            u.found = false;
            return;
        }
        const MoveResult kept =
            KeepUnrecordedAside(path, u.damaged ? KeptAs::Damaged : KeptAs::Declined,
                                KeptStamp(s.platform->scheduling().localTime()));
        if (!kept.ok() && kept.error != ENOENT) {
            tellOnce(s,
                     Fill(Tr("Undo", "the changes found there could not be kept aside (%1)"),
                          ReasonWords(kept.error)),
                     path);
            return;
        }
        u.found = false;
    }
    if (form == s.history.recordedForm) {
        RemoveUnrecordedFile(path);
        return;
    }
    const UnrecordedWrite write = WriteUnrecordedFile(path, RecordedContent(s), s.makeStateFolder);
    if (write.written())
        u.told = false;
    else if (const std::string what = PlaceWords(write.place); !what.empty())
        tellOnce(s, Fill(Tr("Undo", "%1, which is left alone"), what), path);
    else
        tellOnce(s, ReasonWords(write.result.error), path);
}

// The unrecorded tape follows every change, once the window has shown it and
// the typing has paused, so that an Enter is on the screen without waiting
// for the file.
void keepUnrecorded(State& s) {
    if (s.StatePath.empty())
        return;
    s.platform->scheduling().whenIdle([&s] { bringUnrecordedUpToDate(s); });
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

// The question about unrecorded changes found at the start, with the time
// they were made when the file says it, and how many lines of them could be
// read when their file was not read whole.
std::string unrecordedQuestion(const std::optional<std::tm>& t,
                               const std::optional<int>& linesRead) {
    char day[32];
    char time[16];
    std::string text =
        !t || std::strftime(day, sizeof day, "%Y-%m-%d", &*t) == 0 ||
                std::strftime(time, sizeof time, "%H:%M", &*t) == 0
            ? Tr("Undo", "The tape was changed earlier and those changes were not recorded.")
            : Fill(Tr("Undo", "The tape was changed on %1 at %2 and those changes were not "
                              "recorded."),
                   day, time);
    if (linesRead)
        text += "\n" + Fill(Tr("Undo", "%1; those can be brought back."),
                            UnrecordedNotReadWhole(*linesRead, true));
    return text + "\n" +
           Tr("Undo", "Bring them back, keep the recorded tape (the changes are then kept beside "
                      "it, in a file of their own), or decide later (Ctrl+Z brings them back)?");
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
    h.offered.reset();
    s.unrecorded = UnrecordedFile{};
    if (s.StatePath.empty())
        return;
    const std::string path = UnrecordedPath(s.StatePath);
    UnrecordedFile& u = s.unrecorded;
    const Place place = PlaceOf(path);
    if (place == Place::Free)
        return;
    const FileBytes bytes =
        place == Place::Ours ? ReadFileBytes(path) : FileBytes{FileStatus::Unreadable, "", 0};
    if (bytes.status == FileStatus::Missing)
        return;
    if (bytes.status == FileStatus::Unreadable) {
        // Whatever it holds is not the program's to read or to replace: it
        // is left alone, and the user is told once.
        const std::string what =
            place == Place::Ours ? ReasonWords(bytes.error) : PlaceWords(place);
        u.told = true;
        s.loadNotices.push_back(
            Fill(Tr("Undo", "The changes not recorded at the last close cannot be read: %1.\n%2\n"
                            "It is left alone; until it is moved away, only Record keeps what is "
                            "typed."),
                 what, path));
        return;
    }
    const StateFileContent unrecorded = StateFileFromBytes(bytes);
    StateFileContent asRecorded = RecordedContent(s);
    asRecorded.lines = unrecorded.lines;
    asRecorded.total = unrecorded.lines.empty() ? 0 : unrecorded.total;
    const std::string form = FormatStateFile(asRecorded);
    const bool damaged = unrecorded.status != FileStatus::Whole;
    if (!damaged && form == h.recordedForm)
        return;
    u.found = true;
    u.damaged = damaged;
    u.foundForm = form;

    const auto changed = ModifiedAt(path);
    const std::optional<std::tm> when =
        changed ? std::optional(s.platform->scheduling().localTimeAt(*changed)) : std::nullopt;
    const int lines = static_cast<int>(unrecorded.lines.size());
    if (damaged && lines == 0) {
        // Nothing to bring back; what the file holds beyond the fault is
        // kept aside before anything takes its place.
        s.loadNotices.push_back(Fill(Tr("Undo", "%1.\nThe file is kept under a name of its own "
                                                "before anything replaces it:\n%2"),
                                     UnrecordedNotReadWhole(0, true), path));
        return;
    }
    TapeSnapshot offered;
    offered.lines = unrecorded.lines;
    offered.total = asRecorded.total;
    // Brought back, it shows its end, where the latest lines were typed.
    offered.curLine = static_cast<std::int16_t>(
        std::min<int>(static_cast<int>(offered.lines.size()), LastTapeLine));
    offered.topLine = static_cast<std::int16_t>(std::max(0, offered.curLine - LastRow));
    offered.kind = Change::Unrecorded;
    h.offered = std::move(offered);
    h.offer = unrecordedQuestion(when, damaged ? std::optional(lines) : std::nullopt);
}

bool AskAboutUnrecorded(State& s) {
    History& h = s.history;
    if (!h.offered)
        return false;
    TapeSnapshot offered = std::move(*h.offered);
    h.offered.reset();
    const int answer = s.platform->questions().askChoice(h.offer, UnrecordedAnswers());
    if (answer == 0) {
        // As Ctrl+Z of the offered step would: Ctrl+Z then returns to the
        // recorded tape. A damaged file still holds what could not be read,
        // and is kept aside before the first write takes its place.
        TapeSnapshot recorded = asItStands(s);
        recorded.kind = Change::Unrecorded;
        h.undo.push_back(std::move(recorded));
        restore(s, offered);
        s.unrecorded.found = s.unrecorded.damaged;
        return true;
    }
    if (answer == 1) {
        s.unrecorded.found = false;
        const std::string path = UnrecordedPath(s.StatePath);
        const MoveResult kept =
            KeepUnrecordedAside(path, s.unrecorded.damaged ? KeptAs::Damaged : KeptAs::Declined,
                                KeptStamp(s.platform->scheduling().localTime()));
        if (!kept.ok() && kept.error != ENOENT)
            tellOnce(s,
                     Fill(Tr("Undo", "the changes found there could not be kept aside (%1)"),
                          ReasonWords(kept.error)),
                     path);
        return false;
    }
    // Later: the first Ctrl+Z brings them back, and until then their file
    // is kept aside before anything replaces it.
    h.undo.push_back(std::move(offered));
    return false;
}

std::vector<std::string> UnrecordedAnswers() {
    return {Tr("Undo", "Bring them back"), Tr("Undo", "Keep the recorded tape"),
            Tr("Undo", "Decide later")};
}

void TapeRecorded(State& s, const std::string& recorded) {
    s.history.recordedForm = recorded;
    // The file beside it goes, or follows the tape when it has changed
    // since; also in place of a write still waiting to be made.
    keepUnrecorded(s);
}
