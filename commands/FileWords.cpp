#include "commands/FileWords.h"

#include <cerrno>
#include <system_error>

std::string ReasonWords(int error) {
    if (error == ELOOP)
        return "it is a symbolic link, which is not followed";
    return std::generic_category().message(error);
}

std::string LinesReadWords(int lines) {
    if (lines <= 0)
        return "no line was read";
    if (lines == 1)
        return "1 line was read";
    return std::to_string(lines) + " lines were read";
}

std::string NotReadWholeWords(const std::string& what, int lines) {
    return what + " could not be read whole: " + LinesReadWords(lines) + " before the fault";
}

std::string PlaceWords(Place place) {
    switch (place) {
    case Place::Free:
    case Place::Ours:
        return "";
    case Place::Link:
        return "there is a symbolic link in its place";
    case Place::Folder:
        return "there is a folder in its place";
    case Place::NotAFile:
        return "there is something in its place that is not a file";
    case Place::OthersFile:
        return "the file in its place is another user's";
    case Place::NoAccess:
        return "the file in its place may not be read and written";
    case Place::Unknown:
        return "its folder cannot be read";
    }
    return "";
}

std::string KeptStamp(const std::tm& t) {
    char text[32];
    if (std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &t) == 0)
        return "kept";
    return text;
}
