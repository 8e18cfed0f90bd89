/*
 * Builds the phrases for file trouble from error numbers, line counts and places. Most pass
 * through Tr as whole phrases, and UnrecordedNotReadWhole sets the words of LinesReadWords into
 * its own sentence.
 */
#include "commands/FileWords.h"

#include <cerrno>
#include <system_error>

#include "tape/Translate.h"

std::string ReasonWords(int error) {
    if (error == ELOOP)
        return Tr("FileWords", "it is a symbolic link, which is not followed");
    return std::generic_category().message(error);
}

std::string LinesReadWords(int lines) {
    if (lines <= 0)
        return Tr("FileWords", "no line was read");
    if (lines == 1)
        return Tr("FileWords", "1 line was read");
    return Tr("FileWords", "%n lines were read", nullptr, lines);
}

std::string UnrecordedNotReadWhole(int lines, bool capital) {
    // With `lines` 0 and `capital` set this gives "The unrecorded changes could not be read whole:
    // no line was read before the fault".
    return Fill(capital ? Tr("FileWords",
                             "The unrecorded changes could not be read whole: %1 before the fault")
                        : Tr("FileWords",
                             "the unrecorded changes could not be read whole: %1 before the fault"),
                LinesReadWords(lines));
}

std::string PlaceWords(Place place) {
    switch (place) {
    case Place::Free:
    case Place::Ours:
        return "";
    case Place::Link:
        return Tr("FileWords", "there is a symbolic link in its place");
    case Place::Folder:
        return Tr("FileWords", "there is a folder in its place");
    case Place::NotAFile:
        return Tr("FileWords", "there is something in its place that is not a file");
    case Place::OthersFile:
        return Tr("FileWords", "the file in its place is another user's");
    case Place::NoAccess:
        return Tr("FileWords", "the file in its place may not be read and written");
    case Place::Unknown:
        return Tr("FileWords", "its folder cannot be read");
    }
    // Reached only by a value that is none of the enumerators above.
    return "";
}

std::string KeptStamp(const std::tm& t) {
    char text[32];
    // The stamp takes 15 characters and a terminator for a four-digit year. On 0 the buffer's
    // contents are unspecified, so a fixed word is returned instead.
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &t) == 0)
        return "kept";
    return text;
}
