/*
 * Lets the user pick a tape to open or a file to record to, and opens tapes by starting the
 * program again with the file as an argument. TapeChooser reacts to a command that has run, asks
 * through a file box or the menu of recent tapes, and keeps the recent list and last folder in the
 * preferences. Recording differs: askRecordFile only returns a path and leaves the writing to its
 * caller.
 */
#include "app/TapeFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <utility>

#include "app/BoxPlace.h"
#include "app/Preferences.h"
#include "host/DesktopPaths.h"
#include "host/WindowChannel.h"

namespace {

// Qt splits the filters at the two semicolons, so the box offers tapes first and then all files.
QString tapeFilter() {
    return QCoreApplication::translate("TapeFiles", "Tapes (*%1)")
               .arg(QLatin1String(TapeExtension)) +
           QStringLiteral(";;") + QCoreApplication::translate("TapeFiles", "All files (*)");
}

} // namespace

bool StartProgramFor(const QStringList& args, const std::vector<std::string>& toolkitArgs) {
    QStringList all;
    for (const std::string& word : toolkitArgs)
        all << QString::fromStdString(word);
    // The toolkit's arguments go first, since `args` may hold "--", after which words are by
    // custom read as files and not as options.
    all << args;
    // The program's own file, not a name the search path could find another
    // program under; the arguments go to it as they are, through no shell.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // The target is empty if the link cannot be read, and nothing is started then. True means only
    // that the process started, not that it opened its tape.
    return !program.isEmpty() && QProcess::startDetached(program, all);
}

QString AskTapeToOpen(QWidget* parent, const QString& folder) {
    PlacedBox<QFileDialog> dialog(parent, QCoreApplication::translate("TapeFiles", "Open a tape"),
                                  folder, tapeFilter());
    dialog.setObjectName(QStringLiteral("OpenTape"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // A box put away without a choice gives an empty string, which callers take as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

// Starts from `current` when there is one and from `folder` otherwise; an empty result means
// cancelled, as in AskTapeToOpen.
QString AskTapeToRecord(QWidget* parent, const QString& folder, const QString& current) {
    PlacedBox<QFileDialog> dialog(parent,
                                  QCoreApplication::translate("TapeFiles", "Record the tape as"),
                                  current.isEmpty() ? folder : current, tapeFilter());
    dialog.setObjectName(QStringLiteral("RecordTapeAs"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromLatin1(TapeExtension).mid(1));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QStringList WithRecentTape(QStringList recent, const QString& path) {
    // Removing the path first moves a known tape to the front instead of listing it twice: a, b, c
    // with c becomes c, a, b. An eleventh path pushes out the last. Paths are compared as text, so
    // two spellings of one file count as two.
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > 10)
        recent.removeLast();
    return recent;
}

QString TapeWindowTitle(const std::string& path, bool named) {
    if (!named)
        return QStringLiteral("Pennyrow");
    if (path.empty())
        return QCoreApplication::translate("TapeFiles", "Untitled - Pennyrow");
    return QCoreApplication::translate("TapeFiles", "%1 - Pennyrow")
        .arg(QFileInfo(QString::fromStdString(path)).fileName());
}

TapeChooser::TapeChooser(Owner owner, Preferences& preferences)
    : window_(std::move(owner)), preferences_(preferences) {}

void TapeChooser::actOn(Command ran) {
    // Other tapes open in windows of their own, each from a start of the
    // program of its own, which brings forward a window that has its tape.
    if (ran == Command::OpenTape) {
        // The zero timer puts the box off until control is back in the event loop, so actOn
        // returns before the box starts a loop of its own. The window may have begun to close by
        // then, so that is checked when the timer fires. The widget as context drops the call if
        // it has been destroyed.
        QTimer::singleShot(0, window_.widget, [this] {
            if (!*window_.closing)
                openTape();
        });
    }
    if (ran == Command::OpenRecent) {
        QTimer::singleShot(0, window_.widget, [this] {
            if (!*window_.closing)
                openRecent();
        });
    }
    // No box is needed here, so the new run starts at once.
    if (ran == Command::NewTape)
        StartProgramFor({QStringLiteral("--new")}, toolkitArgs_);
}

void TapeChooser::remember(const std::string& path) {
    // A tape without a file yet has nothing to list and no folder to keep.
    if (path.empty())
        return;
    const QString file = QString::fromStdString(path);
    preferences_.setTexts(TextPreference::RecentTapes,
                          WithRecentTape(preferences_.texts(TextPreference::RecentTapes), file));
    preferences_.setTexts(TextPreference::LastFolder, {QFileInfo(file).absolutePath()});
}

QString TapeChooser::lastFolder() const {
    const QStringList folder = preferences_.texts(TextPreference::LastFolder);
    // The folder is stored as a list of one text; an empty list means none was kept yet, and the
    // home folder serves.
    return folder.isEmpty() ? QDir::homePath() : folder.front();
}

void TapeChooser::openTape() {
    const QString file = AskTapeToOpen(window_.widget, lastFolder());
    if (file.isEmpty())
        return;
    // Only the folder is kept here; the recent list changes in remember.
    preferences_.setTexts(TextPreference::LastFolder, {QFileInfo(file).absolutePath()});
    // The "--" keeps a file name that begins with a dash from being read as an option.
    StartProgramFor({QStringLiteral("--"), file}, toolkitArgs_);
}

void TapeChooser::openRecent() {
    const QStringList recent = preferences_.texts(TextPreference::RecentTapes);
    if (recent.isEmpty()) {
        window_.notify(
            QCoreApplication::translate("Window", "No tape has been opened yet.").toStdString());
        return;
    }
    QMenu menu(window_.widget);
    menu.setObjectName(QStringLiteral("RecentTapes"));
    for (const QString& file : recent)
        menu.addAction(file)->setData(file);
    const QAction* chosen = menu.exec(window_.menuAt());
    if (chosen != nullptr)
        StartProgramFor({QStringLiteral("--"), chosen->data().toString()}, toolkitArgs_);
}

std::optional<std::string> TapeChooser::askRecordFile(const std::string& current) {
    // Asks again until the box is cancelled or a usable path is chosen.
    for (;;) {
        const QString file =
            AskTapeToRecord(window_.widget, lastFolder(), QString::fromStdString(current));
        if (file.isEmpty())
            return std::nullopt;
        // Made absolute because the path is compared with `current` and the channel is worked out
        // from it.
        const std::string path = QFileInfo(file).absoluteFilePath().toStdString();
        // A tape another window has open stays that window's.
        const std::string channel = WindowChannelPath(RuntimeDirFromEnvironment(), path);
        // The window's own tape passes first, since this window could itself be the one listening
        // there. Without a channel there is nothing to ask, so the path is accepted; otherwise it
        // is refused only if a window answers.
        if (path == current || channel.empty() || !WindowListensAt(channel))
            return path;
        window_.notify(QCoreApplication::translate("Window",
                                                   "That tape is open in another window; "
                                                   "record this one under another name.\n%1")
                           .arg(QString::fromStdString(path))
                           .toStdString());
    }
}
