/*
 * Builds and tears down one window over a temporary program folder; the XDG variables are set
 * before the window is constructed, so what it reads from them points inside that folder.
 */
#include "tests/window/WindowFixture.h"

#include <QtTest>

bool WindowFixture::openWindow(std::optional<Operations> ops, const QString& waves) {
    dir_ = std::make_unique<QTemporaryDir>();
    if (!dir_->isValid())
        return false;
    if (!waves.isEmpty() && !QFile::link(waves, dir_->filePath(QStringLiteral("Pnwave"))))
        return false;
    qputenv("XDG_DATA_HOME", (dir_->path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_->path() + "/config").toUtf8());
    window_ =
        ops ? std::make_unique<Window>(dir_->path(), *ops) : std::make_unique<Window>(dir_->path());
    window_->show();
    return QTest::qWaitForWindowExposed(window_.get());
}

void WindowFixture::closeWindow() {
    // The window goes first, while the folder it was given still exists.
    window_.reset();
    dir_.reset();
}

void WindowFixture::setDigitGroups(bool on) {
    window_->preferences().set(Preference::DigitGroups, on ? 1 : 0);
    window_->applyPreferences();
}
