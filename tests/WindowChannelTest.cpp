// One window for one tape: where the window listens, that a second start's
// request brings it to the front, and that nothing else on the channel does.
#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// The window's event loop: every time a connection waits, it is taken,
// until one asks for the window or nothing more comes for a while.
bool requestTaken(WindowChannel& channel) {
    while (connectionWaiting(channel))
        if (channel.takeRequest())
            return true;
    return false;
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
        EXPECT_FALSE(window.takeRequest());
    }
    // Nothing is waiting: the call returns at once and shows nothing.
    EXPECT_FALSE(window.takeRequest());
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
