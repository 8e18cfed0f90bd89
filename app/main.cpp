#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "app/ChannelWatch.h"
#include "app/RollPaint.h"
#include "app/TapeFiles.h"
#include "app/Translations.h"
#include "app/Window.h"
#include "app/Zoom.h"
#include "host/AddCommand.h"
#include "host/CommandLine.h"
#include "host/DesktopPaths.h"
#include "host/PrintTape.h"
#include "host/WindowChannel.h"
#include "tape/Translate.h"

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// The window's channel for the tape it shows, listened at while the window
// has that tape; a Record under a new name moves it to the new tape's.
class TapeChannel {
  public:
    explicit TapeChannel(Window& window) : window_(window) {}
    // What came of listening for `tapePath`'s window; an unnamed tape has no
    // channel (nothing can name it).
    WindowChannel::Start listen(const std::string& tapePath) {
        watch_.reset();
        channel_.reset();
        path_ = tapePath.empty() ? "" : WindowChannelPath(RuntimeDirFromEnvironment(), tapePath);
        if (path_.empty())
            return WindowChannel::Start::NoChannel;
        channel_ = std::make_unique<WindowChannel>(path_);
        channel_->takeAdds(
            [this](const std::vector<std::string>& lines) { return window_.addLines(lines); });
        return channel_->start();
    }
    void watch() {
        if (channel_ && channel_->listening())
            watch_ = std::make_unique<ChannelWatch>(*channel_, [this] { window_.bringToFront(); });
    }
    const std::string& path() const { return path_; }

  private:
    Window& window_;
    std::string path_;
    std::unique_ptr<WindowChannel> channel_;
    std::unique_ptr<ChannelWatch> watch_;
};

int runWindow(int argc, char** argv, const CommandLine& line) {
    // Without a display Qt would abort with a long message; one line does.
    if (!line.displayNamed && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") &&
        !isSet("QT_QPA_PLATFORM")) {
        std::fputs(("pennyrow: " +
                    Tr("Program", "no display to open the window on (DISPLAY and "
                                  "WAYLAND_DISPLAY are not set)") +
                    "\n")
                       .c_str(),
                   stderr);
        return 1;
    }
    // Each tape named after the first gets a window of its own, from a
    // program of its own, which brings forward a window that has it open.
    for (std::size_t i = 1; i < line.files.size(); ++i)
        StartProgramFor({"--", QString::fromStdString(line.files[i])}, line.toolkitArgs);
    // Where the tape lives is found once, for the window's load and for the
    // channel: a window that has this tape open already comes to the front
    // instead of a second one. Of two starts at the same instant, the one
    // that takes the channel's lock first listens, and the other asks it.
    const TapeLocation where =
        line.has(Option::New) ? UnnamedTapeLocation() : TapeLocationFor(line.files);
    const std::string channelPath =
        where.statePath.empty() ? ""
                                : WindowChannelPath(RuntimeDirFromEnvironment(), where.statePath);
    if (!channelPath.empty() && AskWindowToShow(channelPath))
        return 0;

    QApplication app(argc, argv);
    InstallTranslations(app);
    // Ties the window to its menu entry, for the desktop's icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PENNYROW_APP_ID));
    // The window says when it is done, which may be after a readback that
    // was running when it closed has returned.
    app.setQuitOnLastWindowClosed(false);

    Window window(where);
    TapeChannel channel(window);
    if (channel.listen(where.statePath) == WindowChannel::Start::AnotherWindow) {
        // That window may still be starting: it answers once its event loop
        // runs.
        if (AskWindowToShow(channel.path(), std::chrono::seconds(30)))
            return 0;
        std::fprintf(stderr, "pennyrow: %s\n",
                     Fill(Tr("Program", "a window has this tape open but does not answer (%1)"),
                          channel.path())
                         .c_str());
        return 1;
    }
    window.setToolkitArgs(line.toolkitArgs);
    window.onTapeMoved(
        [&channel](const std::string& path) { channel.listen(path), channel.watch(); });
    // Until the user chooses a size, the window takes the one the desktop's
    // text scaling asks for.
    if (!window.preferences().isSet(Preference::WindowSize))
        window.setZoom(
            DesktopZoom(QGuiApplication::primaryScreen()->logicalDotsPerInch(), GnomeTextScale()));
    app.setWindowIcon(window.windowIcon());
    QObject::connect(&window, &Window::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    channel.watch();
    window.loadTape();
    return app.exec();
}

// Prints what a command wrote and returns its status; a write that failed
// turns success into failure, with a message, so that a script cannot take
// lost output for the real thing.
int printOut(const std::string& text, int status) {
    if (auto error = WriteStandardOutput(text)) {
        std::fprintf(stderr, "pennyrow: %s\n",
                     Fill(Tr("Program", "write error: %1"), *error).c_str());
        return 1;
    }
    return status;
}

// Writes the printed tape as a PDF, on the toolkit's offscreen platform so
// that no display is needed, whatever the environment names.
int writePdf(const std::string& path, const std::string& listing, char* programName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the toolkit says of a desktop it is not on (no runtime folder, no
    // display) is nothing to do with the PDF; its own failure is told below.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "pennyrow: %s\n", qPrintable(text));
    });
    int argc = 1;
    char* argv[] = {programName, nullptr};
    QGuiApplication app(argc, argv);
    InstallTranslations(app);
    const std::optional<QByteArray> pdf =
        RollPdf(QString::fromStdString(listing), QDateTime::currentDateTime());
    if (!pdf) {
        std::fprintf(stderr, "pennyrow: %s\n", Tr("Program", "the PDF could not be drawn").c_str());
        return PrintFailed;
    }
    if (auto error = WriteNamedFile(path, pdf->toStdString())) {
        std::fprintf(
            stderr, "pennyrow: %s\n",
            Fill(Tr("Program", "the PDF could not be written to %1: %2"), path, *error).c_str());
        return PrintFailed;
    }
    return Printed;
}

// --add: the new total on standard output, a refusal or failure on standard
// error.
int printOutAdded(const CommandLine& line) {
    std::ostringstream total;
    const int status = AddCommand(line, std::cin, total, std::cerr);
    return printOut(total.str(), status);
}

} // namespace

int main(int argc, char** argv) {
    // Everything the program says, from its first message on, is in the
    // desktop's language.
    UseDesktopLanguage(QString::fromStdString(
        TranslationsDirFor(OwnProgramDir(), [](const std::string& path, int mode) {
            return access(path.c_str(), mode) == 0;
        })));
    const CommandLine line = ParseCommandLine({argv + 1, argv + argc});
    switch (line.mode) {
    case Mode::Refused:
        std::fprintf(stderr, "pennyrow: %s\n",
                     Fill(Tr("Program", "%1 (see pennyrow --help)"), line.refusal).c_str());
        return 2;
    case Mode::Help:
        return printOut(HelpText(), 0);
    case Mode::Version:
        return printOut(VersionText(), 0);
    case Mode::PrintTape: {
        std::ostringstream tape;
        std::string pdfListing;
        const int status = PrintTapeCommand(line, tape, pdfListing);
        if (status == Printed && line.has(Option::Pdf))
            return writePdf(*line.value(Option::Pdf), pdfListing, argv[0]);
        return printOut(tape.str(), status);
    }
    case Mode::Add:
        return printOutAdded(line);
    case Mode::Window:
        break;
    }
    // The window gets only the toolkit's options, for QApplication to read.
    std::vector<std::string> words = line.toolkitArgs;
    words.insert(words.begin(), argv[0]);
    std::vector<char*> toolkitArgv;
    for (std::string& word : words)
        toolkitArgv.push_back(word.data());
    toolkitArgv.push_back(nullptr);
    return runWindow(static_cast<int>(words.size()), toolkitArgv.data(), line);
}
