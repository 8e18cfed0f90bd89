// One window for one tape: a second start of the program on a tape that a
// window already has open asks that window to come to the front, and ends.
// The request goes over a local socket in the user's private runtime folder,
// named after the tape file, and says "show the window" or hands it lines to
// add to its tape (the command line's --add). Two
// starts at the same instant take a lock beside the socket around its bind,
// listen and take-over, so that one of them listens and the other asks it;
// and the window reads the channel only as bytes arrive, so that no client,
// silent or slow, ever holds up a key.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// $XDG_RUNTIME_DIR, or "" when it is unset or not an absolute path.
std::string RuntimeDirFromEnvironment();

// Where the window that has `tapePath` open listens: a socket in
// `runtimeDir` named after the tape's real path (links and relative names
// resolved), the one place that name is made. "" when there is no private place for it: the folder
// is missing, not the user's own, or open to others, or the name would be too long for a socket.
std::string WindowChannelPath(const std::string& runtimeDir, const std::string& tapePath);

// Asks the window listening at `path` to show itself, waiting up to `wait`
// for its answer; true once a window of the same user has taken the
// request. A window that is starting answers once its event loop runs.
bool AskWindowToShow(const std::string& path,
                     std::chrono::milliseconds wait = std::chrono::milliseconds(3000));

// Hands the window listening at `path` lines to add to its tape (each one
// line, none empty, at most the tape's hundred), waiting up to `wait` for
// its answer: the answer's line as the window's AddHandler gave it, "" from
// a window that was reached but did not answer, and nothing when no window
// of this user listens there.
std::optional<std::string> AskWindowToAdd(const std::string& path,
                                          const std::vector<std::string>& lines,
                                          std::chrono::milliseconds wait);

// Whether a window listens at `path` (it is asked nothing).
bool WindowListensAt(const std::string& path);

class WindowChannel {
  public:
    // What came of trying to listen.
    enum class Start {
        Listening,     // this window listens: it is the tape's window
        AnotherWindow, // a window of this user already listens there
        NoChannel,     // there is no private place, or the socket cannot be made
    };

    // Listens at `path`, replacing a socket that no window listens at any
    // more, all under the lock beside it. A client has `clientTime` to send
    // its request once connected.
    explicit WindowChannel(const std::string& path,
                           std::chrono::milliseconds clientTime = std::chrono::seconds(5));
    ~WindowChannel();
    WindowChannel(const WindowChannel&) = delete;
    WindowChannel& operator=(const WindowChannel&) = delete;

    Start start() const { return start_; }
    bool listening() const { return start_ == Start::Listening; }
    // One descriptor for the window's event loop to watch: it is readable
    // whenever the channel has something to take (a connection, bytes from
    // one, a client that hung up).
    int fd() const { return poll_; }

    // What the window does with lines a client hands it: the one line that
    // answers (no line break in it). Without one, "busy".
    using AddHandler = std::function<std::string(const std::vector<std::string>&)>;
    void takeAdds(AddHandler add);

    // Takes what the channel has without waiting for anything: new
    // connections, the bytes that have arrived, and drops the clients whose
    // time is up or who sent anything but the request. True when a request
    // from the same user to show the window came in, which is then answered.
    bool serve();
    // How long until the next client's time is up, for the event loop to
    // call serve() then; nothing while no client waits.
    std::optional<std::chrono::milliseconds> nextDeadline() const;
    // The clients connected and not yet answered or dropped.
    std::size_t waiting() const { return clients_.size(); }

  private:
    struct Client {
        int fd;
        std::chrono::steady_clock::time_point deadline;
        std::string got;
    };
    void drop(std::size_t index);
    void acceptWaiting();

    std::string path_;
    std::chrono::milliseconds clientTime_;
    Start start_ = Start::NoChannel;
    int fd_ = -1;   // the listening socket
    int poll_ = -1; // the listening socket and every client, for the event loop
    // The socket this window bound, by its device and inode, so that only it
    // is ever removed.
    unsigned long long device_ = 0, inode_ = 0;
    std::vector<Client> clients_;
    AddHandler add_;
};
