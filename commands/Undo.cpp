#include "commands/Undo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "commands/FileWords.h"
#include "commands/TapeContent.h"
#include "store/StateFile.h"
#include "tape/Display.h"
#include "tape/Sound.h"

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
        "The changes not recorded yet cannot be kept beside the tape: " + why + ".\n" + path +
        "\nUntil that is put right, only Record keeps what is typed.");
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
                     "the changes found there could not be kept aside (" + ReasonWords(kept.error) +
                         ")",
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
        tellOnce(s, what + ", which is left alone", path);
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
TapeSnapshot now(const State& s) {
    return snapshot(s, s.CurLine, s.TopLine);
}

// Returns to the newest tape of `from`, keeping the tape as it stands on
// `to` for the way back; the error sound when `from` holds none.
template <class From, class To> void stepBetween(State& s, From& from, To& to) {
    if (from.empty()) {
        ErrorBeep(s);
        return;
    }
    TapeSnapshot back = std::move(from.back());
    from.pop_back();
    to.push_back(now(s));
    restore(s, back);
    keepUnrecorded(s);
}

std::string whenText(const std::tm& t) {
    char text[64];
    if (std::strftime(text, sizeof text, "on %Y-%m-%d at %H:%M", &t) == 0)
        return "earlier";
    return text;
}

} // namespace

void BeginCommand(State& s) {
    History& h = s.history;
    if (h.depth++ > 0)
        return;
    h.changing = false;
    h.startCurLine = s.CurLine;
    h.startTopLine = s.TopLine;
}

void BeforeTapeChange(State& s) {
    History& h = s.history;
    if (h.depth == 0 || h.changing)
        return;
    h.changing = true;
    h.before = snapshot(s, h.startCurLine, h.startTopLine);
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
        ShowCurrentLine(s);
        return;
    }
    stepBetween(s, s.history.undo, s.history.redo);
}

void RedoChange(State& s) {
    stepBetween(s, s.history.redo, s.history.undo);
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
            "The changes not recorded at the last close cannot be read: " + what + ".\n" + path +
            "\nIt is left alone; until it is moved away, only Record keeps "
            "what is typed.");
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
    const std::string when =
        changed ? whenText(s.platform->scheduling().localTimeAt(*changed)) : "earlier";
    const int lines = static_cast<int>(unrecorded.lines.size());
    if (damaged && lines == 0) {
        // Nothing to bring back; what the file holds beyond the fault is
        // kept aside before anything takes its place.
        s.loadNotices.push_back(
            NotReadWholeWords("The changes not recorded " + when, 0) +
            ".\nThe file is kept under a name of its own before anything replaces it:\n" + path);
        return;
    }
    TapeSnapshot offered;
    offered.lines = unrecorded.lines;
    offered.total = asRecorded.total;
    // Brought back, it shows its end, where the latest lines were typed.
    offered.curLine = static_cast<std::int16_t>(
        std::min<int>(static_cast<int>(offered.lines.size()), LastTapeLine));
    offered.topLine = static_cast<std::int16_t>(std::max(0, offered.curLine - LastRow));
    h.offered = std::move(offered);
    h.offer = "The tape was changed " + when + " and those changes were not recorded." +
              (damaged ? "\n" + NotReadWholeWords("The unrecorded changes", lines) +
                             "; those can be brought back."
                       : std::string()) +
              "\nBring them back, keep the recorded tape (the changes are then kept beside "
              "it, in a file of their own), or decide later (Ctrl+Z brings them back)?";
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
        h.undo.push_back(now(s));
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
                     "the changes found there could not be kept aside (" + ReasonWords(kept.error) +
                         ")",
                     path);
        return false;
    }
    // Later: the first Ctrl+Z brings them back, and until then their file
    // is kept aside before anything replaces it.
    h.undo.push_back(std::move(offered));
    return false;
}

const std::vector<std::string>& UnrecordedAnswers() {
    static const std::vector<std::string> answers{"Bring them back", "Keep the recorded tape",
                                                  "Decide later"};
    return answers;
}

void TapeRecorded(State& s, const std::string& recorded) {
    s.history.recordedForm = recorded;
    // The file beside it goes, or follows the tape when it has changed
    // since; also in place of a write still waiting to be made.
    keepUnrecorded(s);
}
