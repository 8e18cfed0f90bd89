#include "app/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <ctime>
#include <unistd.h>

#include "app/DesktopPaths.h"
#include "app/SoundModule.h"

QtPlatform::QtPlatform(WindowParts& window, const QString& programDir)
    : window_(window), programDir_(QDir::cleanPath(programDir).toStdString()) {}

void QtPlatform::setLabel(Label label, int row, const std::string& text) {
    // A readback may still be drawing when the window is closed under it.
    if (window_.closing())
        return;
    if (QLabel* l = window_.label(label, row))
        l->setText(QString::fromStdString(text));
}

void QtPlatform::playWave(const std::string& path) {
    PlayWaveFileThroughModule(path);
}

void QtPlatform::finishSound() {
    FinishSoundThroughModule();
}

void QtPlatform::systemBeep() {
    PlayBeepToneThroughModule();
}

void QtPlatform::refused() {
    window_.noteRefusal();
}

void QtPlatform::pumpEvents() {
    QCoreApplication::processEvents();
}

bool QtPlatform::askOkCancel(const std::string& text) {
    if (window_.closing())
        return false;
    window_.noteQuestion();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pennyrow"), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, window_.dialogParent());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void QtPlatform::notify(const std::string& text) {
    if (window_.closing())
        return;
    window_.noteNotice(text);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Pennyrow"), QString::fromStdString(text),
                    QMessageBox::Ok, window_.dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtPlatform::tapeRecorded() {
    window_.noteRecorded();
}

void QtPlatform::setClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
    window_.noteCopied(text);
}

void QtPlatform::focusSink() {
    window_.focusSinkWidget()->setFocus();
}

std::string QtPlatform::programDir() {
    return programDir_;
}

std::string QtPlatform::userDataDir() {
    return UserDataDirFromEnvironment();
}

bool QtPlatform::canAccess(const std::string& path, int mode) {
    return access(path.c_str(), mode) == 0;
}

std::tm QtPlatform::localTime() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
