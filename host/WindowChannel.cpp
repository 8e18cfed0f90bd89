#include "host/WindowChannel.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string_view>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "store/WriteAll.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// A start asks the window to show itself; --add hands it lines, one a
// line after "add", ended by an empty line, and is answered with one line.
constexpr char ShowRequest[] = "show\n";
constexpr char ShowAnswer[] = "ok\n";
constexpr char AddRequest[] = "add\n";
// More than the tape's hundred lines of twenty characters ever need.
constexpr std::size_t MaxRequestBytes = 16384;

struct Request {
    enum class Kind { Partial, Show, Add, Nothing } kind = Request::Kind::Partial;
    std::vector<std::string> lines;
};

// What a client has sent so far: a whole request, the start of one, or
// nothing the window takes.
Request requestIn(const std::string& got) {
    const std::string_view text(got);
    auto startsAs = [&](std::string_view form) {
        return form.substr(0, std::min(form.size(), text.size())) ==
               text.substr(0, std::min(form.size(), text.size()));
    };
    if (text == ShowRequest)
        return {Request::Kind::Show, {}};
    if (startsAs(ShowRequest) && text.size() < std::strlen(ShowRequest))
        return {};
    if (!startsAs(AddRequest))
        return {Request::Kind::Nothing, {}};
    if (text.size() <= std::strlen(AddRequest))
        return {};
    Request request{Request::Kind::Add, {}};
    std::size_t from = std::strlen(AddRequest);
    for (;;) {
        const std::size_t end = text.find('\n', from);
        if (end == std::string_view::npos)
            return text.size() >= MaxRequestBytes ? Request{Request::Kind::Nothing, {}} : Request{};
        if (end == from)
            return end + 1 == text.size() ? request : Request{Request::Kind::Nothing, {}};
        request.lines.emplace_back(text.substr(from, end - from));
        from = end + 1;
    }
}

// More clients than this at once are not a start of the program.
constexpr std::size_t MaxClients = 16;
// The lock around bind, listen and take-over is held for a moment by the
// start that has it; a start waits this long for it, before the window.
constexpr auto LockWait = 5s;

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

// A window that has gone away raises no SIGPIPE: the send fails instead.
ssize_t sendWithoutSignal(int fd, const void* data, std::size_t size) {
    return send(fd, data, size, MSG_NOSIGNAL);
}

// Waits for `events` on fd until the deadline.
bool readyBy(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd p{fd, events, 0};
        const int ready = poll(&p, 1, static_cast<int>(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}

// Reads, until the deadline, up to `size` bytes ending with `ending`.
std::string readUntil(int fd, std::size_t size, char ending, Clock::time_point deadline) {
    std::string got;
    while (got.size() < size && (got.empty() || got.back() != ending) &&
           readyBy(fd, POLLIN, deadline)) {
        char buf[16];
        const ssize_t n = read(fd, buf, std::min(sizeof buf, size - got.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got.append(buf, static_cast<std::size_t>(n));
    }
    return got;
}

enum class Reach { Connected, Refused, Missing };

// Connects without waiting for a window whose queue is full: that one is
// there, if busy.
Reach connectTo(const std::string& path, int& fd, Clock::time_point deadline) {
    fd = -1;
    sockaddr_un address;
    if (!fillAddress(path, address))
        return Reach::Missing;
    fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Reach::Refused;
    for (;;) {
        if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
            return Reach::Connected;
        const int err = errno;
        if (err == EINTR)
            continue;
        if ((err == EAGAIN || err == EINPROGRESS) && Clock::now() < deadline) {
            std::this_thread::sleep_for(5ms);
            continue;
        }
        close(fd);
        fd = -1;
        if (err == EAGAIN || err == EINPROGRESS)
            return Reach::Connected; // a window is there, too busy to take it now
        return err == ENOENT || err == ENOTDIR ? Reach::Missing : Reach::Refused;
    }
}

// The lock beside the socket, held around its bind, listen, take-over and
// removal: a file of the user's own in the private runtime folder.
class ChannelLock {
  public:
    explicit ChannelLock(const std::string& socketPath) {
        fd_ = open((socketPath + ".lock").c_str(),
                   O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd_ < 0)
            return;
        const auto deadline = Clock::now() + LockWait;
        while (!(held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0) && Clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
    }
    ~ChannelLock() {
        if (fd_ >= 0)
            close(fd_);
    }
    ChannelLock(const ChannelLock&) = delete;
    ChannelLock& operator=(const ChannelLock&) = delete;
    bool held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

bool sameSocket(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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
    // The tape's real path: the same file however it is named (a relative
    // name, a folder reached through a link, a link to the file) is the same
    // tape, with one window. A file not made yet counts by its folder's.
    std::error_code ec;
    std::string real = std::filesystem::weakly_canonical(tapePath, ec).string();
    if (ec || real.empty())
        real = tapePath;
    char name[64];
    std::snprintf(name, sizeof name, "/pennyrow-%016llx.sock",
                  static_cast<unsigned long long>(hashOf(real)));
    std::string path = runtimeDir + name;
    sockaddr_un address;
    // The lock's name, five letters longer, must fit the folder's names too.
    return fillAddress(path + ".lock", address) ? path : "";
}

bool AskWindowToShow(const std::string& path, std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    int fd = -1;
    if (connectTo(path, fd, deadline) != Reach::Connected || fd < 0)
        return false;
    bool shown = peerIsThisUser(fd) && readyBy(fd, POLLOUT, deadline) &&
                 WriteAll(fd, ShowRequest, sendWithoutSignal) &&
                 readUntil(fd, std::strlen(ShowAnswer), '\n', deadline) == ShowAnswer;
    close(fd);
    return shown;
}

std::optional<std::string> AskWindowToAdd(const std::string& path,
                                          const std::vector<std::string>& lines,
                                          std::chrono::milliseconds wait) {
    const auto deadline = Clock::now() + wait;
    int fd = -1;
    if (connectTo(path, fd, deadline) != Reach::Connected || fd < 0)
        return std::nullopt;
    std::string request = AddRequest;
    for (const std::string& line : lines)
        request += line + "\n";
    request += "\n";
    std::optional<std::string> answer;
    if (peerIsThisUser(fd) && readyBy(fd, POLLOUT, deadline) &&
        WriteAll(fd, request, sendWithoutSignal)) {
        std::string got = readUntil(fd, 256, '\n', deadline);
        if (!got.empty() && got.back() == '\n') {
            got.pop_back();
            answer = got;
        }
    }
    close(fd);
    // A window that was reached but gave no answer is an answer too: the
    // caller must not change the file under it.
    return answer.value_or("");
}

bool WindowListensAt(const std::string& path) {
    int fd = -1;
    const bool there = connectTo(path, fd, Clock::now()) == Reach::Connected;
    if (fd >= 0)
        close(fd);
    return there;
}

void WindowChannel::takeAdds(AddHandler add) {
    add_ = std::move(add);
}

// A client's time to say what it wants once connected is only a bound for
// one that never does: both ends are on the same machine, and a start sends
// its request at once. Nothing waits on it.
WindowChannel::WindowChannel(const std::string& path, std::chrono::milliseconds clientTime)
    : path_(path), clientTime_(clientTime) {
    sockaddr_un address;
    if (!fillAddress(path, address))
        return;
    const ChannelLock lock(path);
    if (!lock.held())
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
        // close; it is removed only while it is still that very socket, and
        // anything else there is not ours to remove. Under the lock no other
        // start binds meanwhile, and a window that listens has listened
        // since before it let the lock go.
        struct stat found {};
        int other = -1;
        const bool ours = lstat(path.c_str(), &found) == 0 && S_ISSOCK(found.st_mode) &&
                          found.st_uid == geteuid();
        const Reach reach = connectTo(path, other, Clock::now());
        if (other >= 0)
            close(other);
        struct stat still {};
        if (reach == Reach::Connected) {
            start_ = Start::AnotherWindow;
        } else if (ours && reach == Reach::Refused && lstat(path.c_str(), &still) == 0 &&
                   sameSocket(found, still) && unlink(path.c_str()) == 0) {
            bound = bindHere();
        }
    }
    if (!bound || listen(fd, static_cast<int>(MaxClients)) != 0) {
        close(fd);
        return;
    }
    struct stat mine {};
    const int poll = epoll_create1(EPOLL_CLOEXEC);
    epoll_event watch{};
    watch.events = EPOLLIN;
    watch.data.fd = fd;
    if (lstat(path.c_str(), &mine) != 0 || poll < 0 ||
        epoll_ctl(poll, EPOLL_CTL_ADD, fd, &watch) != 0) {
        if (poll >= 0)
            close(poll);
        unlink(path.c_str());
        close(fd);
        return;
    }
    device_ = mine.st_dev;
    inode_ = mine.st_ino;
    fd_ = fd;
    poll_ = poll;
    start_ = Start::Listening;
}

WindowChannel::~WindowChannel() {
    while (!clients_.empty())
        drop(clients_.size() - 1);
    if (fd_ < 0)
        return;
    // Removed only while it is still this window's socket: one that a start
    // took over meanwhile is the next window's.
    {
        const ChannelLock lock(path_);
        struct stat now {};
        if (lock.held() && lstat(path_.c_str(), &now) == 0 && now.st_dev == device_ &&
            now.st_ino == inode_)
            unlink(path_.c_str());
    }
    close(fd_);
    close(poll_);
}

void WindowChannel::drop(std::size_t index) {
    epoll_ctl(poll_, EPOLL_CTL_DEL, clients_[index].fd, nullptr);
    close(clients_[index].fd);
    clients_.erase(clients_.begin() + static_cast<std::ptrdiff_t>(index));
}

void WindowChannel::acceptWaiting() {
    for (;;) {
        const int fd = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0 && errno == EINTR)
            continue;
        if (fd < 0)
            return;
        epoll_event watch{};
        watch.events = EPOLLIN | EPOLLRDHUP;
        watch.data.fd = fd;
        if (!peerIsThisUser(fd) || clients_.size() >= MaxClients ||
            epoll_ctl(poll_, EPOLL_CTL_ADD, fd, &watch) != 0) {
            close(fd);
            continue;
        }
        clients_.push_back({fd, Clock::now() + clientTime_, {}});
    }
}

bool WindowChannel::serve() {
    if (fd_ < 0)
        return false;
    // Every socket is read until it has nothing more, which leaves the
    // descriptor the event loop watches quiet until something new comes.
    acceptWaiting();
    bool asked = false;
    const auto now = Clock::now();
    for (std::size_t i = clients_.size(); i-- > 0;) {
        Client& client = clients_[i];
        bool hungUp = false;
        for (;;) {
            char buf[256];
            const std::size_t room = MaxRequestBytes - client.got.size();
            if (room == 0)
                break;
            const ssize_t n = read(client.fd, buf, std::min(sizeof buf, room));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                break;
            if (n <= 0) {
                hungUp = true;
                break;
            }
            client.got.append(buf, static_cast<std::size_t>(n));
        }
        const Request request = requestIn(client.got);
        bool done = hungUp || request.kind != Request::Kind::Partial;
        std::string answer;
        if (request.kind == Request::Kind::Show) {
            answer = ShowAnswer;
            asked = true;
        } else if (request.kind == Request::Kind::Add) {
            answer = (add_ ? add_(request.lines) : std::string("busy")) + "\n";
        }
        if (!answer.empty())
            sendWithoutSignal(client.fd, answer.data(), answer.size());
        if (done || now >= client.deadline)
            drop(i);
    }
    return asked;
}

std::optional<std::chrono::milliseconds> WindowChannel::nextDeadline() const {
    if (clients_.empty())
        return std::nullopt;
    auto first = clients_.front().deadline;
    for (const Client& client : clients_)
        first = std::min(first, client.deadline);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(first - Clock::now());
    return std::max(left, std::chrono::milliseconds(0));
}
