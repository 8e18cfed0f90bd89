#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/PrintTape.h"
#include "app/Window.h"

namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

} // namespace

int main(int argc, char** argv) {
    if (auto status = PrintTapeCommand(argc, argv))
        return *status;
    // Without a display Qt would abort with a long message; one line does.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs("pennyrow: no display to open the window on (DISPLAY and WAYLAND_DISPLAY "
                   "are not set)\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    // The window says when it is done, which may be after a readback that
    // was running when it closed has returned.
    app.setQuitOnLastWindowClosed(false);

    Window window;
    app.setWindowIcon(window.windowIcon());
    QObject::connect(&window, &Window::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    window.load();
    return app.exec();
}
