// One window for one tape: where the window listens, that a second start's
// request brings it to the front, and that nothing else on the channel does.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "host/WindowChannel.h"
#include "tests/Files.h"

namespace fs = std::filesystem;

namespace {

// A private runtime folder, as the session gives each user.
struct RuntimeDir {
    TempDir dir;
    RuntimeDir() { fs::permissions(dir.path(), fs::perms::owner_all, fs::perm_options::replace); }
    std::string str() const { return dir.str(); }
};

// Waits for the window's event loop to see a connection, as it would.
bool connectionWaiting(const WindowChannel& channel) {
    pollfd p{channel.fd(), POLLIN, 0};
    return poll(&p, 1, 10000) == 1;
}

// The window's event loop: every time the channel has something, it is
// served, until a request for the window comes or nothing more comes for a
// while.
bool requestTaken(WindowChannel& channel) {
    while (connectionWaiting(channel))
        if (channel.serve())
            return true;
    return false;
}

// A client that connects and leaves the connection open.
int connectRaw(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// Reads what the window answered, waiting as long as it takes.
std::string answerTo(int fd) {
    char buf[16];
    const ssize_t n = read(fd, buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : "";
}

// A client that sends `bytes` and hangs up, reading nothing back.
void sendRaw(const std::string& path, const std::string& bytes) {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    if (!bytes.empty()) {
        ASSERT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    close(fd);
}

TEST(WindowChannel, EachTapeHasItsOwnPlaceInThePrivateRuntimeFolder) {
    RuntimeDir run;
    const std::string tape = "/home/u/.local/share/pennyrow/Pennyr20.txt";
    const std::string path = WindowChannelPath(run.str(), tape);
    EXPECT_EQ(path.rfind(run.str() + "/pennyrow-", 0), 0u) << path;
    EXPECT_EQ(path, WindowChannelPath(run.str(), tape));
    EXPECT_NE(path, WindowChannelPath(run.str(), "/portable/Pennyr20.txt"));

    // Nowhere that another user could reach, or that is not there.
    TempDir open;
    fs::permissions(open.path(), fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
    EXPECT_EQ(WindowChannelPath(open.str(), tape), "");
    EXPECT_EQ(WindowChannelPath(run.str() + "/missing", tape), "");
    WriteBytes(run.dir.sub("file"), "");
    EXPECT_EQ(WindowChannelPath(run.dir.sub("file"), tape), "");
    EXPECT_EQ(WindowChannelPath("", tape), "");
    EXPECT_EQ(WindowChannelPath(run.str() + "/" + std::string(120, 'x'), tape), "");
}

TEST(WindowChannel, ASecondStartBringsTheFirstWindowForward) {
    RuntimeDir run;
    const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
    EXPECT_FALSE(AskWindowToShow(path)) << "no window listens yet";

    WindowChannel first(path);
    ASSERT_TRUE(first.listening());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));

    // Another window cannot listen there while this one does.
    WindowChannel second(path);
    EXPECT_FALSE(second.listening());

    auto asked = std::async(std::launch::async, [&path] { return AskWindowToShow(path); });
    EXPECT_TRUE(requestTaken(first));
    EXPECT_TRUE(asked.get());
}

TEST(WindowChannel, AnythingButAShowRequestIsIgnored) {
    RuntimeDir run;
    const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
    WindowChannel window(path);
    ASSERT_TRUE(window.listening());
    for (const char* bytes : {"", "show", "shoW\n", "quit\n", "shows\n", "\n", "show \n"}) {
        SCOPED_TRACE(bytes);
        sendRaw(path, bytes);
        ASSERT_TRUE(connectionWaiting(window));
        EXPECT_FALSE(window.serve());
        EXPECT_EQ(window.waiting(), 0u) << "a client that hung up is dropped";
    }
    // Nothing is waiting: the call returns at once and shows nothing.
    EXPECT_FALSE(window.serve());
}

// Clients that say nothing, or a byte at a time, never hold the window up:
// each serve takes what has arrived and returns, and a request that comes
// in pieces is answered once whole. A serve that waited for any of them
// would have found its time up and dropped it.
TEST(WindowChannel, SilentAndSlowClientsNeverHoldUpTheWindow) {
    RuntimeDir run;
    const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
    WindowChannel window(path, std::chrono::minutes(10));
    ASSERT_TRUE(window.listening());
    std::vector<int> silent;
    for (int i = 0; i < 4; ++i)
        silent.push_back(connectRaw(path));
    const int slow = connectRaw(path);
    ASSERT_GE(slow, 0);
    ASSERT_TRUE(connectionWaiting(window));
    EXPECT_FALSE(window.serve());
    EXPECT_EQ(window.waiting(), 5u) << "connected, and not waited for";
    for (char c : std::string("show\n")) {
        ASSERT_EQ(write(slow, &c, 1), 1);
        ASSERT_TRUE(connectionWaiting(window));
        EXPECT_EQ(window.serve(), c == '\n') << "the request is whole only at its end";
    }
    EXPECT_EQ(answerTo(slow), "ok\n");
    EXPECT_EQ(window.waiting(), 4u);
    close(slow);
    for (int fd : silent)
        close(fd);
    ASSERT_TRUE(connectionWaiting(window));
    window.serve();
    EXPECT_EQ(window.waiting(), 0u) << "clients that hung up are dropped";
}

// A client that never says anything is dropped once its time is up, when
// the window's event loop comes back at the time the channel names.
TEST(WindowChannel, AClientThatNeverSpeaksIsDroppedInItsTime) {
    RuntimeDir run;
    const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
    WindowChannel window(path, std::chrono::milliseconds(50));
    const int silent = connectRaw(path);
    ASSERT_GE(silent, 0);
    ASSERT_TRUE(connectionWaiting(window));
    window.serve();
    ASSERT_EQ(window.waiting(), 1u);
    const auto next = window.nextDeadline();
    ASSERT_TRUE(next.has_value());
    EXPECT_LE(next->count(), 50);
    std::this_thread::sleep_for(*next);
    window.serve();
    EXPECT_EQ(window.waiting(), 0u);
    EXPECT_FALSE(window.nextDeadline().has_value());
    EXPECT_EQ(answerTo(silent), "") << "hung up on, unanswered";
    close(silent);
}

// Two windows started at the same instant on one tape: exactly one listens
// and the other finds it, however their steps fall, also where a window
// that was killed left its socket behind.
TEST(WindowChannel, OfTwoAtTheSameInstantOneListens) {
    for (bool stale : {false, true})
        for (int round = 0; round < 100; ++round) {
            SCOPED_TRACE(std::string(stale ? "over a stale socket, round " : "round ") +
                         std::to_string(round));
            RuntimeDir run;
            const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
            if (stale) {
                int left = socket(AF_UNIX, SOCK_STREAM, 0);
                sockaddr_un address{};
                address.sun_family = AF_UNIX;
                path.copy(address.sun_path, path.size());
                ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                close(left);
            }
            std::atomic<bool> go{false};
            auto open = [&] {
                while (!go)
                    std::this_thread::yield();
                return std::make_unique<WindowChannel>(path);
            };
            auto first = std::async(std::launch::async, open);
            auto second = std::async(std::launch::async, open);
            go = true;
            const auto a = first.get(), b = second.get();
            EXPECT_NE(a->listening(), b->listening());
            const WindowChannel& other = a->listening() ? *b : *a;
            EXPECT_EQ(other.start(), WindowChannel::Start::AnotherWindow);
        }
}

// A window that ended without closing leaves its socket behind; the next
// window takes the place over, and removes it when it closes.
TEST(WindowChannel, ASocketNobodyListensAtIsTakenOver) {
    RuntimeDir run;
    const std::string path = WindowChannelPath(run.str(), "/t/Pennyr20.txt");
    int left = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(left);
    ASSERT_TRUE(fs::exists(path));
    {
        WindowChannel window(path);
        EXPECT_TRUE(window.listening());
    }
    EXPECT_FALSE(fs::exists(path));

    // A plain file in its place is not the window's to remove.
    WriteBytes(path, "mine");
    WindowChannel window(path);
    EXPECT_FALSE(window.listening());
    EXPECT_EQ(ReadBytes(path), "mine");
}

} // namespace
