// Starts a window program on the X display and times it from exec to the
// moment the server reports its window mapped, then samples its memory and,
// when asked, plays it a list of keys and clicks through XTest.
//
//   bench-xrun --name TITLE [--settle MS] [--keys FILE] [--gap MS] -- PROGRAM [ARGS...]
//
// Prints one line: map_us=N rss_kib=N pss_kib=N. The window is found by its
// WM_NAME or _NET_WM_NAME when it maps as a child of the root; the memory is
// read SETTLE milliseconds (default 1000) after the map. A key file holds one
// event a line: "key KEYSYM" (a keysym name such as 5, Return, Next) or
// "click X Y" in window coordinates; events are GAP milliseconds apart.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto MapTimeout = std::chrono::seconds(30);

struct Options {
    std::string name;
    int settleMs = 1000;
    std::string keys;
    int gapMs = 25;
    std::vector<char*> argv;
};

[[noreturn]] void usage() {
    std::fputs("usage: bench-xrun --name TITLE [--settle MS] [--keys FILE] [--gap MS] -- "
               "PROGRAM [ARGS...]\n",
               stderr);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") {
            ++i;
            break;
        }
        if (i + 1 >= argc)
            usage();
        if (a == "--name")
            o.name = argv[++i];
        else if (a == "--settle")
            o.settleMs = std::atoi(argv[++i]);
        else if (a == "--keys")
            o.keys = argv[++i];
        else if (a == "--gap")
            o.gapMs = std::atoi(argv[++i]);
        else
            usage();
    }
    if (o.name.empty() || i >= argc)
        usage();
    for (; i < argc; ++i)
        o.argv.push_back(argv[i]);
    o.argv.push_back(nullptr);
    return o;
}

std::string windowName(Display* dpy, Window w) {
    static const Atom NetWmName = XInternAtom(dpy, "_NET_WM_NAME", False);
    static const Atom Utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(dpy, w, NetWmName, 0, 1024, False, Utf8, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!name.empty())
            return name;
    }
    char* legacy = nullptr;
    if (XFetchName(dpy, w, &legacy) && legacy != nullptr) {
        name = legacy;
        XFree(legacy);
    }
    return name;
}

// One field of a /proc file in kB, or -1.
long procField(pid_t pid, const char* file, const char* field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    const std::size_t n = std::strlen(field);
    while (std::getline(in, line)) {
        if (line.compare(0, n, field) == 0)
            return std::atol(line.c_str() + n);
    }
    return -1;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the window named `name` to map; null after the timeout or when
// the program has ended.
Window waitForMap(Display* dpy, const std::string& name, pid_t pid, Clock::time_point start) {
    const int fd = ConnectionNumber(dpy);
    while (Clock::now() - start < MapTimeout) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && windowName(dpy, ev.xmap.window) == name)
                return ev.xmap.window;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return 0;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);
    }
    return 0;
}

bool playKeys(Display* dpy, Window w, const Options& o) {
    std::ifstream in(o.keys);
    if (!in) {
        std::fprintf(stderr, "bench-xrun: cannot read %s\n", o.keys.c_str());
        return false;
    }
    int wx = 0, wy = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &wx, &wy, &child);
    // Keys go where the pointer is when no window manager sets the focus.
    XTestFakeMotionEvent(dpy, -1, wx + 160, wy + 130, CurrentTime);
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XSync(dpy, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        if (verb == "key") {
            std::string sym;
            words >> sym;
            const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(sym.c_str()));
            if (code == 0) {
                std::fprintf(stderr, "bench-xrun: no key for %s\n", sym.c_str());
                return false;
            }
            XTestFakeKeyEvent(dpy, code, True, CurrentTime);
            XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        } else if (verb == "click") {
            int x = 0, y = 0;
            words >> x >> y;
            XTestFakeMotionEvent(dpy, -1, wx + x, wy + y, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
        } else {
            continue;
        }
        XSync(dpy, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(o.gapMs));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fputs("bench-xrun: cannot open the display\n", stderr);
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(dpy));
        execv(o.argv[0], o.argv.data());
        std::fprintf(stderr, "bench-xrun: cannot run %s: %s\n", o.argv[0], std::strerror(errno));
        _exit(127);
    }
    if (pid < 0) {
        std::perror("bench-xrun: fork");
        return 1;
    }

    const Window w = waitForMap(dpy, o.name, pid, start);
    const Clock::time_point mapped = Clock::now();
    if (w == 0) {
        std::fprintf(stderr, "bench-xrun: no window named \"%s\" mapped\n", o.name.c_str());
        stop(pid);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(o.settleMs) - (Clock::now() - mapped));
    const long rss = procField(pid, "status", "VmRSS:");
    const long pss = procField(pid, "smaps_rollup", "Pss:");
    const bool played = o.keys.empty() || playKeys(dpy, w, o);
    stop(pid);
    XCloseDisplay(dpy);

    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(mapped - start).count();
    std::printf("map_us=%lld rss_kib=%ld pss_kib=%ld\n", static_cast<long long>(us), rss, pss);
    return played ? 0 : 1;
}
