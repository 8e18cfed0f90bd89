#include "host/WindowChannel.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "store/WriteAll.h"

namespace {

constexpr char ShowRequest[] = "show\n";
constexpr char ShowAnswer[] = "ok\n";

// How long a request waits for its answer, and a window for the request
// after a connection: both ends are on the same machine, so anything slower
// is a window that is not there to answer.
constexpr int AnswerWaitMs = 3000;
constexpr int RequestWaitMs = 250;

// FNV-1a: the same path always gives the same name.
std::uint64_t hashOf(const std::string& text) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The other end of a local socket runs as this user.
bool peerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

// Reads what arrives within `waitMs`, up to `size` bytes, until `ending`
// or the other end closes.
std::string readSome(int fd, std::size_t size, char ending, int waitMs) {
    std::string got;
    while (got.size() < size && (got.empty() || got.back() != ending)) {
        pollfd p{fd, POLLIN, 0};
        int ready = poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buf[16];
        ssize_t n = read(fd, buf, std::min(sizeof buf, size - got.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

// A window that has gone away raises no SIGPIPE: the send fails instead.
ssize_t sendWithoutSignal(int fd, const void* data, std::size_t size) {
    return send(fd, data, size, MSG_NOSIGNAL);
}

int connectTo(const std::string& path) {
    sockaddr_un address;
    if (!fillAddress(path, address))
        return -1;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::string RuntimeDirFromEnvironment() {
    const char* dir = std::getenv("XDG_RUNTIME_DIR");
    return dir != nullptr && dir[0] == '/' ? std::string(dir) : std::string();
}

std::string WindowChannelPath(const std::string& runtimeDir, const std::string& tapePath) {
    if (runtimeDir.empty() || tapePath.empty())
        return "";
    struct stat st {};
    if (stat(runtimeDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid() ||
        (st.st_mode & 077) != 0)
        return "";
    char name[64];
    std::snprintf(name, sizeof name, "/pennyrow-%016llx.sock",
                  static_cast<unsigned long long>(hashOf(tapePath)));
    std::string path = runtimeDir + name;
    sockaddr_un address;
    return fillAddress(path, address) ? path : "";
}

bool AskWindowToShow(const std::string& path) {
    int fd = connectTo(path);
    if (fd < 0)
        return false;
    bool shown = peerIsThisUser(fd) && WriteAll(fd, ShowRequest, sendWithoutSignal) &&
                 readSome(fd, std::strlen(ShowAnswer), '\n', AnswerWaitMs) == ShowAnswer;
    close(fd);
    return shown;
}

WindowChannel::WindowChannel(const std::string& path) : path_(path) {
    sockaddr_un address;
    if (!fillAddress(path, address))
        return;
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    auto bindHere = [&] {
        return bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    };
    bool bound = bindHere();
    if (!bound && errno == EADDRINUSE) {
        // A socket that nobody answers at was left by a window that did not
        // close; anything else there is not ours to remove.
        struct stat st {};
        int other = connectTo(path);
        if (other >= 0) {
            close(other);
        } else if (lstat(path.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) &&
                   st.st_uid == geteuid() && unlink(path.c_str()) == 0) {
            bound = bindHere();
        }
    }
    if (!bound || listen(fd, 4) != 0) {
        close(fd);
        return;
    }
    fd_ = fd;
}

WindowChannel::~WindowChannel() {
    if (fd_ < 0)
        return;
    close(fd_);
    unlink(path_.c_str());
}

bool WindowChannel::takeRequest() {
    if (fd_ < 0)
        return false;
    // Every connection waiting is taken, so that a probe of a start that
    // found this window listening never holds up the request behind it.
    bool asked = false;
    for (;;) {
        int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0 && errno == EINTR)
            continue;
        if (fd < 0)
            return asked;
        if (peerIsThisUser(fd) &&
            readSome(fd, std::strlen(ShowRequest), '\n', RequestWaitMs) == ShowRequest &&
            WriteAll(fd, ShowAnswer, sendWithoutSignal))
            asked = true;
        close(fd);
    }
}
