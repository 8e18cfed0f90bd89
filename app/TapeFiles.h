// The window's tapes in files: the file dialogs that choose one (starting in
// the folder used last, offering the tape's extension), another start of
// the program for another tape's window, and the tapes opened last.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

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
