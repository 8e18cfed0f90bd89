/*
 * Reads a tape for printing, and writes finished bytes to a file the user names. PrintTapeCommand
 * picks the location, then either fills the listing for the PDF or has PrintTape write to the
 * stream; both ways read through ReadTapeToPrint. When that gives no content, the message is
 * already on the error stream and its status is the one to return. WriteNamedFile stands apart
 * from this path and reports a failure in the system's words.
 */
#include "host/PrintTape.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "commands/FileWords.h"
#include "host/DesktopPaths.h"
#include "store/AtomicFile.h"
#include "store/StateFile.h"
#include "store/TapeListing.h"
#include "store/WriteAll.h"
#include "tape/Translate.h"

namespace {

TapeToPrint nothing(int status) {
    return {std::nullopt, status};
}

std::string nothingUnrecorded() {
    return Tr("PrintTape",
              "there are no unrecorded changes: the tape file holds the tape as it was left");
}

TapeToPrint unrecordedToPrint(const TapeLocation& where, std::ostream& err) {
    const std::string path = UnrecordedPath(where.statePath);
    const Place place = PlaceOf(path);
    if (place == Place::Free) {
        Complain(err, nothingUnrecorded());
        return nothing(NothingUnrecorded);
    }
    // Only a place that is Ours is read. Any other becomes an Unreadable result with error 0, so
    // the message below takes its words from the place instead of the error.
    const FileBytes bytes =
        place == Place::Ours ? ReadFileBytes(path) : FileBytes{FileStatus::Unreadable, "", 0};
    // The file can vanish between PlaceOf and the read; that gets the same answer as a place found
    // free.
    if (bytes.status == FileStatus::Missing) {
        Complain(err, nothingUnrecorded());
        return nothing(NothingUnrecorded);
    }
    if (bytes.status == FileStatus::Unreadable) {
        const std::string why = place == Place::Ours ? ReasonWords(bytes.error) : PlaceWords(place);
        Complain(err,
                 Fill(Tr("PrintTape", "the unrecorded changes cannot be read: %1: %2"), why, path));
        return nothing(PrintFailed);
    }
    // From here on a file not read whole only adds a warning: what was read is still returned,
    // with status Printed.
    StateFileContent content = StateFileFromBytes(bytes);
    if (content.status != FileStatus::Whole)
        Complain(err,
                 Fill(Tr("PrintTape", "%1: %2"),
                      UnrecordedNotReadWhole(static_cast<int>(content.lines.size()), false), path));
    return {std::move(content), Printed};
}

} // namespace

TapeToPrint ReadTapeToPrint(const TapeLocation& where, bool unrecorded, std::ostream& err) {
    if (unrecorded)
        return unrecordedToPrint(where, err);
    // A seed path, when there is one, is read in place of the state path.
    const std::string& path = where.seedPath.empty() ? where.statePath : where.seedPath;
    const FileBytes bytes = ReadTapeFileBytes(path);
    StateFileContent content = StateFileFromBytes(bytes);
    if (content.status == FileStatus::Unreadable) {
        Complain(err, Fill(Tr("PrintTape", "the tape file cannot be read: %1: %2"),
                           ReasonWords(bytes.error), path));
        return nothing(PrintFailed);
    }
    if (content.status == FileStatus::Damaged)
        Complain(err, Fill(Tr("PrintTape", "the tape file could not be read whole; printed are the "
                                           "lines before the fault: %1"),
                           path));
    return {std::move(content), Printed};
}

int PrintTape(const TapeLocation& where, bool csv, std::ostream& out, std::ostream& err,
              bool unrecorded) {
    const TapeToPrint tape = ReadTapeToPrint(where, unrecorded, err);
    if (!tape.content)
        return tape.status;
    out << (csv ? TapeListingCsv(*tape.content) : TapeListingText(*tape.content));
    // Flushing here brings a failed write out into the state of `out`, where the caller can test
    // it.
    out.flush();
    return tape.status;
}

int PrintTapeCommand(const CommandLine& line, std::ostream& out, std::string& pdfListing) {
    const TapeLocation where = TapeLocationFor(line.files);
    // The PDF takes the text listing; --csv is not looked at on this branch.
    if (line.has(Option::Pdf)) {
        const TapeToPrint tape = ReadTapeToPrint(where, line.has(Option::Unrecorded), std::cerr);
        if (!tape.content)
            return tape.status;
        pdfListing = TapeListingText(*tape.content);
        return tape.status;
    }
    return PrintTape(where, line.has(Option::Csv), out, std::cerr, line.has(Option::Unrecorded));
}

std::optional<std::string> WriteNamedFile(const std::string& asked, const std::string& bytes) {
    auto reason = [](int error) { return std::generic_category().message(error); };
    // The name the user gave may be a link of theirs: the file it leads to
    // is the one written.
    std::error_code ec;
    std::string path = asked;
    // Following the link first means its target is replaced and the link itself stays. If it
    // cannot be resolved, the name is used as asked.
    if (std::filesystem::is_symlink(asked, ec)) {
        const auto real = std::filesystem::weakly_canonical(asked, ec);
        if (!ec)
            path = real.string();
    }
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        return reason(EISDIR);
    // A device or pipe must be written in place, since a new file put under its name would replace
    // it. O_NOCTTY keeps a terminal opened this way from becoming the controlling one.
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        const int fd = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return reason(errno);
        const bool written = WriteAll(fd, bytes, ::write);
        // Saved before close, which can overwrite errno. A failed close is reported only when the
        // write succeeded, so the first error wins.
        const int err = written ? 0 : errno;
        if (close(fd) != 0 && written)
            return reason(errno);
        if (!written)
            return reason(err);
        return std::nullopt;
    }
    // A name ending in a slash means a folder even when none exists: "new/" fails both stat calls
    // and is refused here.
    if (path.empty() || path.back() == '/')
        return reason(EISDIR);
    const FileResult result = ReplaceFile(path, bytes, true);
    if (!result.ok())
        return reason(result.error);
    return std::nullopt;
}
