// The window's tapes in files: the file dialogs that choose one (starting in
// the folder used last, offering the tape's extension), another start of
// the program for another tape's window, and the tapes opened last.
#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dispatch/Dispatch.h"

class Preferences;
class QWidget;

// The extension a tape file is offered with, and its file type's pattern.
inline constexpr char TapeExtension[] = ".tape";

// Starts the program again, on its own, with `args` after the toolkit's
// options this one was started with; its window then shows, or brings
// forward the window that has its tape open. False when it could not start.
bool StartProgramFor(const QStringList& args, const std::vector<std::string>& toolkitArgs);

// The file dialog for a tape to open, starting in `folder`: the file chosen,
// or "" for none.
QString AskTapeToOpen(QWidget* parent, const QString& folder);
// The file dialog for where to record a tape, starting at `current` (or in
// `folder` for an unnamed tape), asking before it replaces a file: the file
// chosen, with the tape's extension added to a name that has none, or "".
QString AskTapeToRecord(QWidget* parent, const QString& folder, const QString& current);

// The tapes opened last, with `path` put first: each once, at most ten.
QStringList WithRecentTape(QStringList recent, const QString& path);

// The window's title for the tape at `path`: "rent.tape - Pennyrow" for a
// named tape, "Untitled - Pennyrow" for one not recorded yet, and plain
// "Pennyrow" for the default tape.
QString TapeWindowTitle(const std::string& path, bool named);

// The window's ways to other tape files: a tape opened, one of the tapes
// opened last, a new tape, each in a window of its own from a start of the
// program of its own (which brings forward a window that has its tape), and
// the file a Record under a new name goes to. The tapes opened last and the
// folder used last are kept in the program's preferences.
class TapeChooser {
  public:
    // The window it works for: the widget its boxes belong to, whether it is
    // closing (a box asked for then is not shown), where its menu opens, and
    // how it tells the user something in a box of its own.
    struct Owner {
        QWidget* widget;
        const bool* closing;
        std::function<QPoint()> menuAt;
        std::function<void(const std::string&)> notify;
    };
    TapeChooser(Owner owner, Preferences& preferences);

    // The toolkit's options the program started with, for the programs it
    // starts for other tapes.
    void setToolkitArgs(std::vector<std::string> args) { toolkitArgs_ = std::move(args); }
    // Open, Open recent and New: the boxes once the input that asked is
    // over, the program started at once for a new tape; nothing for any
    // other command.
    void actOn(Command ran);
    // The named tape at `path` goes first among the tapes opened last, and
    // its folder is the one used last; nothing for "".
    void remember(const std::string& path);
    // The file dialog of a Record under a new name, asked again while the
    // file chosen is a tape another window has open: its whole path, or
    // none when the user gave up.
    std::optional<std::string> askRecordFile(const std::string& current);

  private:
    // The file dialog, then the tape chosen in a window of its own.
    void openTape();
    // The tapes opened last as a menu, then the one chosen in a window of
    // its own; a notice where there are none.
    void openRecent();
    QString lastFolder() const;

    Owner window_;
    Preferences& preferences_;
    std::vector<std::string> toolkitArgs_;
};
