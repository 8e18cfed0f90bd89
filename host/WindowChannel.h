// One window for one tape: a second start of the program on a tape that a
// window already has open asks that window to come to the front, and ends.
// The request goes over a local socket in the user's private runtime folder,
// named after the tape file, and says nothing but "show the window".
#pragma once

#include <string>

// $XDG_RUNTIME_DIR, or "" when it is unset or not an absolute path.
std::string RuntimeDirFromEnvironment();

// Where the window that has `tapePath` open listens: a socket in
// `runtimeDir` named after the tape's path. "" when there is no private
// place for it: the folder is missing, not the user's own, or open to
// others, or the name would be too long for a socket.
std::string WindowChannelPath(const std::string& runtimeDir, const std::string& tapePath);

// Asks the window listening at `path` to show itself; true once a window of
// the same user has taken the request.
bool AskWindowToShow(const std::string& path);

class WindowChannel {
  public:
    // Listens at `path`, replacing a socket that no window listens at any
    // more. Not listening when another window already does, or when the
    // socket cannot be made.
    explicit WindowChannel(const std::string& path);
    ~WindowChannel();
    WindowChannel(const WindowChannel&) = delete;
    WindowChannel& operator=(const WindowChannel&) = delete;

    bool listening() const { return fd_ >= 0; }
    // The listening socket, for the window's event loop to watch.
    int fd() const { return fd_; }

    // Takes the connections that are waiting: true when one was a request
    // from the same user to show the window, which is then answered.
    // Anything else is ignored.
    bool takeRequest();

  private:
    std::string path_;
    int fd_ = -1;
};
