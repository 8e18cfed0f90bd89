#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/DesktopPaths.h"
#include "app/PrintTape.h"
#include "app/Window.h"
#include "app/WindowChannel.h"

namespace {

constexpr const char* UsageText =
    "Usage: pennyrow [--help | --version | --print-tape [--csv]]\n"
    "A desktop tape calculator: type an expression, Enter adds it to the tape and\n"
    "the grand total. Without options it opens the calculator window.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --print-tape [--csv]\n"
    "             print the recorded tape (as CSV with --csv) and exit\n"
    "\n"
    "The tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (default\n"
    "~/.local/share/pennyrow/), or Pennyr20.txt beside the program for a portable copy.\n";

enum class Mode { Window, Help, Version, Refused };

struct Options {
    Mode mode = Mode::Window;
    std::string refusal; // the one line that says why, for Mode::Refused
};

Options refuse(std::string_view arg) {
    const char* what = arg.starts_with('-') ? "unknown option '" : "unexpected argument '";
    return {Mode::Refused, what + std::string(arg) + "'"};
}

// Reads the whole command line before anything starts; one unknown argument
// refuses it all, so a mistyped option never opens a window.
Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h")
            options.mode = Mode::Help;
        else if (arg == "--version")
            options.mode = Mode::Version;
        else
            return refuse(arg);
    }
    return options;
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

int runWindow(int argc, char** argv) {
    // Without a display Qt would abort with a long message; one line does.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("pennyrow: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                   "are not set)\n",
                   stderr);
        return 1;
    }
    // A window that has this tape open already comes to the front instead of
    // a second one; should two starts race, the one that listens first wins.
    const std::string channelPath = WindowChannelPath(RuntimeDirFromEnvironment(), OwnTapePath());
    if (AskWindowToShow(channelPath))
        return 0;
    auto channel = std::make_unique<WindowChannel>(channelPath);
    if (!channel->listening() && AskWindowToShow(channelPath))
        return 0;

    QApplication app(argc, argv);
    // Ties the window to its menu entry, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PENNYROW_APP_ID));
    // The window says when it is done, which may be after a readback that
    // was running when it closed has returned.
    app.setQuitOnLastWindowClosed(false);

    Window window;
    app.setWindowIcon(window.windowIcon());
    QObject::connect(&window, &Window::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    std::unique_ptr<QSocketNotifier> requests;
    if (channel->listening()) {
        requests = std::make_unique<QSocketNotifier>(channel->fd(), QSocketNotifier::Read);
        QObject::connect(requests.get(), &QSocketNotifier::activated, &window, [&channel, &window] {
            if (channel->takeRequest())
                window.bringToFront();
        });
    }
    window.load();
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (auto status = PrintTapeCommand(argc, argv))
        return *status;
    const Options options = parseOptions(argc, argv);
    switch (options.mode) {
    case Mode::Help:
        std::fputs(UsageText, stdout);
        return 0;
    case Mode::Version:
        std::puts("pennyrow " PENNYROW_VERSION);
        return 0;
    case Mode::Refused:
        std::fprintf(stderr, "pennyrow: %s (see pennyrow --help)\n", options.refusal.c_str());
        return 2;
    case Mode::Window:
        break;
    }
    return runWindow(argc, argv);
}
