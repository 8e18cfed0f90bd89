#include "app/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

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

void QtPlatform::pumpEvents() {
    QCoreApplication::processEvents();
}

bool QtPlatform::askOkCancel(const std::string& text) {
    if (window_.closing())
        return false;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pennyrow"), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, window_.dialogParent());
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void QtPlatform::setClipboard(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(text));
}

void QtPlatform::focusSink() {
    window_.focusSinkWidget()->setFocus();
}

std::string QtPlatform::programDir() {
    return programDir_;
}

std::string QtPlatform::userDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/pennyrow";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0')
        return "";
    return std::string(home) + "/.local/share/pennyrow";
}

bool QtPlatform::canAccess(const std::string& path, int mode) {
    return access(path.c_str(), mode) == 0;
}
