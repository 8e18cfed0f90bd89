// A headless driver running in a process of its own, fed one line at a time,
// as a user's window is: for sessions that run side by side, or that end by
// being killed.
#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>

class DriverProcess {
  public:
    DriverProcess(const std::string& program, const std::string& dir);
    ~DriverProcess();
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;

    bool running() const { return pid_ > 0 && to_ != nullptr && from_ != nullptr; }
    // What the driver printed for the load.
    const std::string& loadLine() const { return loadLine_; }

    // Sends one line and returns what the driver printed for it; every line
    // that is not skipped prints exactly one line back.
    std::string send(const std::string& line);
    // The same in two halves, for drivers that run side by side: the line
    // goes out, and its answer is read later.
    void post(const std::string& line);
    std::string reply();
    // Whether the driver has read everything sent to it.
    bool tookAllInput() const;
    pid_t pid() const { return pid_; }
    // Ends the driver as a crash would, at once and without its input's end.
    void kill();
    // Ends its input, as the window closing, and waits for it to finish;
    // its exit status, or -1 when it did not exit by itself.
    int close();

  private:
    std::string read();

    pid_t pid_ = -1;
    int toFd_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    std::string loadLine_;
};
