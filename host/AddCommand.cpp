/*
 * Takes expressions from the command line or standard input and refuses the first that could not
 * be typed, before anything is contacted. The rest go to the tape's window as one request, asked
 * again while it answers busy. Only when there is no channel or no answer does the file route run:
 * read, add in memory, record, and start over from the read if the folder is locked. Both routes
 * end alike, with the total on the output stream and status 0, or a reason on the error stream and
 * status 1.
 */
#include "host/AddCommand.h"

#include <ctime>
#include <istream>
#include <ostream>
#include <sstream>
#include <thread>

#include "commands/AddLines.h"
#include "commands/FileWords.h"
#include "host/DesktopPaths.h"
#include "host/Readings.h"
#include "host/WindowChannel.h"
#include "store/StateFile.h"
#include "tape/Translate.h"

namespace {

using Clock = std::chrono::steady_clock;

// While someone else holds the tape's folder, the lines are tried again this
// often, for as long as Record tries.
constexpr auto LockRetry = std::chrono::milliseconds(50);
// The Busy message in toldRecorded spells this out as "two seconds", so the two must change
// together.
constexpr auto LockWait = std::chrono::seconds(2);

// The check before asking, the window's answer and the file route all end here, so a cause reads
// the same whichever of them refused the line.
int refusedLine(const std::string& expression, Refusal why, std::ostream& err) {
    Complain(err, Fill(Tr("AddCommand", "not accepted: %1: %2"), expression, RefusalReason(why)));
    return 1;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return KeptStamp(local);
}

// What a Record of the lines added came to, told: the new total on
// standard output, or why nothing was added.
int toldRecorded(const RecordResult& result, const TapeLocation& where, Amount total,
                 std::ostream& out, std::ostream& err) {
    using Outcome = RecordResult::Outcome;
    const std::string reason = ReasonWords(result.error);
    switch (result.outcome) {
    case Outcome::Written:
        if (!result.keptPath.empty())
            Complain(err, Fill(Tr("AddCommand", "the tape file was changed by another window or "
                                                "program meanwhile; that file was kept as %1"),
                               result.keptPath));
        // A file kept aside is only a warning: the lines were written, so the status is 0 and a
        // script reading standard output sees the amount alone.
        out << AmountText(total) << "\n";
        return 0;
    case Outcome::Busy:
        Complain(err, Fill(Tr("AddCommand", "another program kept the tape's folder locked for two "
                                            "seconds; nothing was added: %1"),
                           where.statePath));
        return 1;
    case Outcome::ReadOnly:
        Complain(err, Fill(Tr("AddCommand", "the tape file is read-only; nothing was added: %1"),
                           where.statePath));
        return 1;
    case Outcome::NotKept:
    case Outcome::Failed:
        Complain(err, Fill(Tr("AddCommand", "the tape file could not be written (%1); nothing was "
                                            "added: %2"),
                           reason, where.statePath));
        return 1;
    }
    // An outcome not named above counts as a failure.
    return 1;
}

} // namespace

std::vector<std::string> ExpressionsToAdd(const std::string& value, std::istream& in) {
    // Even an empty value comes back as one expression, so only "-" can give an empty list, which
    // AddCommand reports as nothing to add.
    if (value != "-")
        return {value};
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        // getline drops only the line feed. The CR goes before the blank test, or an empty line
        // from a CRLF file would count as an expression.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Blank lines leave no gap, so a refused index counts the kept expressions, not the lines
        // of the input.
        if (line.find_first_not_of(" \t") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// The index counts from 0: a second expression refused for cause 3 gives "refused 1 3". AddCommand
// splits the answer at white space, so a total must hold none.
std::string AddedAnswer(bool added, std::size_t refusedAt, int cause, const std::string& total) {
    if (added)
        return "total " + total;
    return "refused " + std::to_string(refusedAt) + " " + std::to_string(cause);
}

int AddToTapeFile(const TapeLocation& where, const std::vector<std::string>& expressions,
                  std::ostream& out, std::ostream& err) {
    // Set once outside the loop, so all the tries share the one limit.
    const auto deadline = Clock::now() + LockWait;
    for (;;) {
        // The default tape's first start may read a tape beside the program
        // in its place; the file written is always the tape's own.
        const bool seeded = !where.seedPath.empty();
        const std::string& readFrom = seeded ? where.seedPath : where.statePath;
        const FileBytes onDisk = ReadTapeFileBytes(readFrom);
        // Read and built afresh on every try: the lines are added to this copy, so reusing it
        // would add them twice, and the file may have changed while the folder was locked.
        StateFileContent content = StateFileFromBytes(onDisk);
        if (content.status == FileStatus::Unreadable) {
            Complain(err, Fill(Tr("AddCommand", "the tape file cannot be read: %1: %2"),
                               ReasonWords(onDisk.error), readFrom));
            return 1;
        }
        // What a damaged file holds past its fault is the user's to see in
        // the window, which keeps it aside; a script changes nothing there.
        if (content.status == FileStatus::Damaged) {
            Complain(err, Fill(Tr("AddCommand",
                                  "the tape file could not be read whole, so nothing was "
                                  "added; open it in the window to keep what it holds: %1"),
                               readFrom));
            return 1;
        }
        // A refusal returns before anything is recorded, so lines already added to this copy are
        // dropped with it.
        const LinesAdded added = AddLinesToContent(content, expressions);
        if (!added.added)
            return refusedLine(expressions[added.refusedAt], added.why, err);

        RecordCheck check;
        // Bytes read from the seed, or from no file at all, say nothing of what stands at
        // statePath, so they are not given as seen.
        if (!seeded && onDisk.status != FileStatus::Missing)
            check.seen = onDisk.bytes;
        check.makeFolder = where.makeFolder;
        check.stamp = localStamp();
        const RecordResult result =
            RecordStateFile(where.statePath, FormatStateFile(content), check);
        using Outcome = RecordResult::Outcome;
        // Only a lock is worth another try; every other outcome is final. The time is checked
        // after a try, so at least one is always made.
        if (result.outcome == Outcome::Busy && Clock::now() < deadline) {
            std::this_thread::sleep_for(LockRetry);
            continue;
        }
        return toldRecorded(result, where, content.total, out, err);
    }
}

int AddCommand(const CommandLine& line, std::istream& in, std::ostream& out, std::ostream& err,
               std::chrono::milliseconds busyWait) {
    const std::vector<std::string> expressions =
        ExpressionsToAdd(line.value(Option::Add).value_or(""), in);
    if (expressions.empty()) {
        Complain(err, Tr("AddCommand", "no expression to add on standard input"));
        return 1;
    }
    // What no key could type is refused before any window is asked.
    for (const std::string& expression : expressions)
        if (const Refusal why = TypedLineRefusal(expression); why != Refusal::Unsaid)
            return refusedLine(expression, why, err);

    const TapeLocation where = TapeLocationFor(line.files);
    const std::string channel = WindowChannelPath(RuntimeDirFromEnvironment(), where.statePath);
    const auto deadline = Clock::now() + busyWait;
    // The path does not change in the loop: an empty one skips the window altogether, otherwise
    // only a break or a return ends it.
    while (!channel.empty()) {
        const std::optional<std::string> answer =
            AskWindowToAdd(channel, expressions, std::chrono::seconds(5));
        if (!answer)
            break; // no window has the tape open: the file itself is changed
        std::istringstream words(*answer);
        std::string kind;
        words >> kind;
        // The window's total is passed on as text, not read as an amount.
        if (kind == "total") {
            std::string total;
            words >> total;
            out << total << "\n";
            return 0;
        }
        std::size_t at = 0;
        int cause = 0;
        // The index comes from outside and is checked before use: with two expressions "refused 1
        // 3" names the second, while "refused 2 3" falls through to the last message. The cause is
        // cast straight to Refusal, so both ends must number the causes alike.
        if (kind == "refused" && (words >> at >> cause) && at < expressions.size())
            return refusedLine(expressions[at], static_cast<Refusal>(cause), err);
        // The deadline is looked at only between requests, so it does not cut short one under way.
        if (kind == "busy" && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // Something answered on the channel, so the command fails here rather than change the file
        // behind an open window.
        Complain(err,
                 (kind == "busy"
                      ? Tr("AddCommand", "the tape's window is busy (a question, a readback or "
                                         "subtotal mode); nothing was added")
                      : Tr("AddCommand", "the tape's window does not answer; nothing was added")));
        return 1;
    }
    return AddToTapeFile(where, expressions, out, err);
}
