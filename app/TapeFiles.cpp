#include "app/TapeFiles.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>

#include "app/BoxPlace.h"

namespace {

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
    all << args;
    // The program's own file, not a name the search path could find another
    // program under; the arguments go to it as they are, through no shell.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    return !program.isEmpty() && QProcess::startDetached(program, all);
}

QString AskTapeToOpen(QWidget* parent, const QString& folder) {
    PlacedBox<QFileDialog> dialog(parent, QCoreApplication::translate("TapeFiles", "Open a tape"),
                                  folder, tapeFilter());
    dialog.setObjectName(QStringLiteral("OpenTape"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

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
