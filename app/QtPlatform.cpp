#include "app/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <cstdlib>

#include "app/WavePlayer.h"
#include "app/Window.h"

QtPlatform::QtPlatform(Window& window, const QString& programDir)
    : window_(window), programDir_(QDir::cleanPath(programDir).toStdString()) {}

void QtPlatform::setLabel(Label label, int row, const std::string& text) {
    // A readback may still be drawing when the window is closed under it.
    if (window_.closing())
        return;
    if (QLabel* l = window_.label(label, row))
        l->setText(QString::fromStdString(text));
}

void QtPlatform::playWave(const std::string& path) {
    // The error sound means a refusal, which is also said in words.
    if (path.ends_with("/err.wav"))
        window_.noteRefusal();
    PlayWaveFile(path);
}

void QtPlatform::systemBeep() {
    PlayBeepTone();
}

void QtPlatform::pumpEvents() {
    QCoreApplication::processEvents();
}

bool QtPlatform::askOkCancel(const std::string& text) {
    if (window_.closing())
        return false;
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pennyrow"), QString::fromStdString(text),
                    QMessageBox::Ok | QMessageBox::Cancel, &window_);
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
    window_.focusSinkBar()->setFocus();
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
