// Starts a window program on the X display and times, from outside the
// program, what its user waits for: from exec to the first complete paint
// of its window, its memory once its first sound has played, and each key
// or click of a list from the moment XTest sent it to the X server's damage
// report of the window's change.
//
//   bench-xrun --name TITLE [--sound KEYSYM] [--keys FILE --times FILE] [--xserver PID]
//              -- PROGRAM [ARGS...]
//
// Prints one line: map_us=N paint_us=N rss_kib=N pss_kib=N, and with --keys
// also keys_cpu_us=N, the processor time the program's threads used from
// the first key sent to the moment it had used none for a second and a half
// after the last (by then what it leaves for when it is idle, as the
// unrecorded tape's write, is done too). The window is
// the top-level one whose WM_NAME or _NET_WM_NAME is TITLE when it maps.
// Every window the program creates is watched for damage from its
// creation, so that no paint can slip in before the watch; the start-up
// paint ends with the last damage before the window has been quiet for
// half a second. With --sound, KEYSYM is sent once the window is painted
// and the memory read 1.5 s later. A key file holds one event a line, each
// ending with the name of the row it is counted in: "key KEYSYM ROW" or
// "click X Y ROW" (window coordinates). For each, the times file gets
// "ROW MICROSECONDS WAITED" up to the last damage of the change, or "ROW -"
// when the window did not change; WAITED is how many of those microseconds
// the program's threads, the X server's (PID) and this program's own spent
// ready to run but waiting for a CPU, by the kernel's scheduler statistics.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto MapTimeout = 30s;
// The start-up paint is over once the window has been this quiet.
constexpr auto PaintQuiet = 500ms;
constexpr auto PaintTimeout = 30s;
// A key's change is on the screen once the window has been this quiet after
// its first damage; a key that damages nothing for this long changed
// nothing.
constexpr auto KeyQuiet = 30ms;
constexpr auto KeyNoChange = 1000ms;
constexpr auto SoundWait = 1500ms;
// After the last key, the program is done once it has used no processor
// time for this long.
constexpr auto CpuQuiet = 1500ms;

struct Options {
    std::string name;
    std::string sound;
    std::string keys;
    std::string times;
    pid_t xserver = 0;
    std::vector<char*> argv;
};

[[noreturn]] void usage() {
    std::fputs("usage: bench-xrun --name TITLE [--sound KEYSYM] [--keys FILE --times FILE] "
               "[--xserver PID] -- PROGRAM [ARGS...]\n",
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
        else if (a == "--sound")
            o.sound = argv[++i];
        else if (a == "--keys")
            o.keys = argv[++i];
        else if (a == "--times")
            o.times = argv[++i];
        else if (a == "--xserver")
            o.xserver = static_cast<pid_t>(std::atol(argv[++i]));
        else
            usage();
    }
    if (o.name.empty() || i >= argc || o.keys.empty() != o.times.empty())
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

// One field of each thread's schedstat (0: nanoseconds on a CPU, 1: ready
// to run on a run queue), summed over the threads alive now.
long long schedstatSum(pid_t pid, int field) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    long long sum = 0;
    if (DIR* dir = opendir(tasks.c_str())) {
        while (const dirent* task = readdir(dir)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream in(tasks + "/" + task->d_name + "/schedstat");
            long long running = 0, waiting = 0;
            if (in >> running >> waiting)
                sum += field == 0 ? running : waiting;
        }
        closedir(dir);
    }
    return sum;
}

long long waitedForCpu(pid_t pid) {
    return schedstatSum(pid, 1);
}

long long ranOnCpu(pid_t pid) {
    return schedstatSum(pid, 0);
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(20ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

long long micros(Clock::duration d) {
    return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

// The program's windows and the X server's reports on them. Every event is
// stamped the moment it is read; the loop reads nothing else in between.
class Watch {
  public:
    Watch(Display* dpy, int damageEvent) : dpy_(dpy), damageEvent_(damageEvent) {}

    // Handles what has arrived, or waits up to `wait` for something.
    void step(Clock::duration wait) {
        if (XPending(dpy_) == 0) {
            pollfd p{ConnectionNumber(dpy_), POLLIN, 0};
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
            poll(&p, 1, static_cast<int>(std::max<long long>(0, ms)));
        }
        while (XPending(dpy_) > 0) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
            const Clock::time_point now = Clock::now();
            if (ev.type == CreateNotify)
                XDamageCreate(dpy_, ev.xcreatewindow.window, XDamageReportRawRectangles);
            else if (ev.type == MapNotify && mapped_ == 0 && ev.xmap.event == root() &&
                     windowName(dpy_, ev.xmap.window) == name_) {
                mapped_ = ev.xmap.window;
                mapTime_ = now;
            } else if (ev.type == damageEvent_ + XDamageNotify) {
                const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(ev);
                // A window paints only once it is mapped, and that report
                // comes ahead of its first damage.
                if (d.drawable == mapped_) {
                    if (!firstDamage_)
                        firstDamage_ = now;
                    lastDamage_ = now;
                }
            }
        }
    }

    void lookFor(const std::string& name) { name_ = name; }
    Window mapped() const { return mapped_; }
    Clock::time_point mapTime() const { return mapTime_; }
    // Damage since the last reset, first and last.
    std::optional<Clock::time_point> firstDamage() const { return firstDamage_; }
    std::optional<Clock::time_point> lastDamage() const { return lastDamage_; }
    void resetDamage() {
        firstDamage_.reset();
        lastDamage_.reset();
    }

  private:
    Window root() const { return DefaultRootWindow(dpy_); }

    Display* dpy_;
    int damageEvent_;
    std::string name_;
    Window mapped_ = 0;
    Clock::time_point mapTime_{};
    std::optional<Clock::time_point> firstDamage_, lastDamage_;
};

// Waits for the window to go quiet after its last damage; the time of that
// damage, or nothing when none came within the timeout.
std::optional<Clock::time_point> lastDamageBeforeQuiet(Watch& watch, Clock::duration quiet,
                                                       Clock::duration noChange) {
    const Clock::time_point start = Clock::now();
    for (;;) {
        const Clock::time_point now = Clock::now();
        const auto last = watch.lastDamage();
        if (last && now - *last >= quiet)
            return last;
        if (!last && now - start >= noChange)
            return std::nullopt;
        watch.step(last ? quiet - (now - *last) : noChange - (now - start));
    }
}

void focus(Display* dpy, Window w) {
    int wx = 0, wy = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &wx, &wy, &child);
    // Keys go where the pointer is when no window manager sets the focus.
    XTestFakeMotionEvent(dpy, -1, wx + 160, wy + 130, CurrentTime);
    XSetInputFocus(dpy, w, RevertToParent, CurrentTime);
    XSync(dpy, False);
}

bool sendKey(Display* dpy, const std::string& sym) {
    const KeyCode code = XKeysymToKeycode(dpy, XStringToKeysym(sym.c_str()));
    if (code == 0) {
        std::fprintf(stderr, "bench-xrun: no key for %s\n", sym.c_str());
        return false;
    }
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
    return true;
}

// Lets the window settle after an event, whatever it painted.
void settle(Watch& watch) {
    watch.resetDamage();
    lastDamageBeforeQuiet(watch, PaintQuiet, PaintQuiet);
    watch.resetDamage();
}

// The program's processor time once it has used none for CpuQuiet.
long long cpuOnceIdle(Watch& watch, pid_t program) {
    long long last = ranOnCpu(program);
    Clock::time_point still = Clock::now();
    for (;;) {
        watch.step(50ms);
        const long long now = ranOnCpu(program);
        if (now != last) {
            last = now;
            still = Clock::now();
        } else if (Clock::now() - still >= CpuQuiet) {
            return last;
        }
    }
}

bool playKeys(Display* dpy, Watch& watch, const Options& o, pid_t program, long long& cpuNs) {
    auto waited = [&] {
        return waitedForCpu(program) + (o.xserver > 0 ? waitedForCpu(o.xserver) : 0) +
               waitedForCpu(getpid());
    };
    std::ifstream in(o.keys);
    std::FILE* out = std::fopen(o.times.c_str(), "w");
    if (!in || out == nullptr) {
        std::fprintf(stderr, "bench-xrun: cannot read %s or write %s\n", o.keys.c_str(),
                     o.times.c_str());
        if (out != nullptr)
            std::fclose(out);
        return false;
    }
    const Window w = watch.mapped();
    int wx = 0, wy = 0;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &wx, &wy, &child);
    bool ok = true;
    std::string line;
    const long long cpuBefore = ranOnCpu(program);
    while (ok && std::getline(in, line)) {
        std::istringstream words(line);
        std::string verb, row;
        words >> verb;
        std::string sym;
        int x = 0, y = 0;
        if (verb == "key")
            words >> sym >> row;
        else if (verb == "click")
            words >> x >> y >> row;
        else
            continue;
        // Whatever came before is over; the clock starts as the event goes.
        watch.step(0ms);
        watch.resetDamage();
        const long long waitedBefore = waited();
        const Clock::time_point sent = Clock::now();
        if (verb == "key") {
            ok = sendKey(dpy, sym);
        } else {
            XTestFakeMotionEvent(dpy, -1, wx + x, wy + y, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
            XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
            XFlush(dpy);
        }
        const auto last = lastDamageBeforeQuiet(watch, KeyQuiet, KeyNoChange);
        // Read after the quiet spell, so it may take in a little waiting
        // after the change was on the screen: an upper bound.
        const long long waitedNs = waited() - waitedBefore;
        if (last)
            std::fprintf(out, "%s %lld %lld\n", row.c_str(), micros(*last - sent), waitedNs / 1000);
        else
            std::fprintf(out, "%s -\n", row.c_str());
    }
    std::fclose(out);
    cpuNs = cpuOnceIdle(watch, program) - cpuBefore;
    return ok;
}

// A window of the program's that is gone before it could be watched is no
// failure of the benchmark.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    XSetErrorHandler(ignoreError);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fputs("bench-xrun: cannot open the display\n", stderr);
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        std::fputs("bench-xrun: the X server has no DAMAGE extension\n", stderr);
        return 1;
    }
    XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
    XSync(dpy, False);
    Watch watch(dpy, damageEvent);
    watch.lookFor(o.name);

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

    while (watch.mapped() == 0 && Clock::now() - start < MapTimeout &&
           waitpid(pid, nullptr, WNOHANG) != pid)
        watch.step(100ms);
    if (watch.mapped() == 0) {
        std::fprintf(stderr, "bench-xrun: no window named \"%s\" mapped\n", o.name.c_str());
        stop(pid);
        return 1;
    }
    const auto painted = lastDamageBeforeQuiet(watch, PaintQuiet, PaintTimeout);
    if (!painted) {
        std::fprintf(stderr, "bench-xrun: \"%s\" mapped but never painted\n", o.name.c_str());
        stop(pid);
        return 1;
    }
    watch.resetDamage();

    focus(dpy, watch.mapped());
    settle(watch);
    bool ok = true;
    if (!o.sound.empty()) {
        ok = sendKey(dpy, o.sound);
        const Clock::time_point sent = Clock::now();
        while (Clock::now() - sent < SoundWait)
            watch.step(SoundWait - (Clock::now() - sent));
        watch.resetDamage();
    }
    const long rss = procField(pid, "status", "VmRSS:");
    const long pss = procField(pid, "smaps_rollup", "Pss:");
    long long keysCpuNs = 0;
    if (ok && !o.keys.empty())
        ok = playKeys(dpy, watch, o, pid, keysCpuNs);
    stop(pid);
    XCloseDisplay(dpy);

    std::printf("map_us=%lld paint_us=%lld rss_kib=%ld pss_kib=%ld",
                micros(watch.mapTime() - start), micros(*painted - start), rss, pss);
    if (!o.keys.empty())
        std::printf(" keys_cpu_us=%lld", keysCpuNs / 1000);
    std::printf("\n");
    return ok ? 0 : 1;
}
