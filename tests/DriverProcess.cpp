/*
 * Starts the driver as a child process with its standard input and output on two pipes, and reads
 * its first line at once as the answer to the load. Each later line is flushed out and answered by
 * one line read back.
 */
#include "tests/DriverProcess.h"

#include <csignal>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

DriverProcess::DriverProcess(const std::string& program, const std::string& dir) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0)
        return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        ::close(in[1]);
        ::close(out[0]);
        execl(program.c_str(), program.c_str(), "--dir", dir.c_str(), nullptr);
        _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    toFd_ = in[1];
    to_ = fdopen(in[1], "w");
    from_ = fdopen(out[0], "r");
    loadLine_ = read();
}

DriverProcess::~DriverProcess() {
    close();
}

std::string DriverProcess::send(const std::string& line) {
    post(line);
    return reply();
}

void DriverProcess::post(const std::string& line) {
    if (to_ == nullptr)
        return;
    std::fputs((line + "\n").c_str(), to_);
    std::fflush(to_);
}

std::string DriverProcess::reply() {
    return read();
}

bool DriverProcess::tookAllInput() const {
    int waiting = 0;
    return to_ != nullptr && ioctl(toFd_, FIONREAD, &waiting) == 0 && waiting == 0;
}

std::string DriverProcess::read() {
    std::string line;
    for (int c; from_ != nullptr && (c = std::fgetc(from_)) != EOF && c != '\n';)
        line += static_cast<char>(c);
    return line;
}

void DriverProcess::kill() {
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
    close();
}

// The input is closed before the wait, because its end is what tells the driver to finish; waiting
// first could block forever.
int DriverProcess::close() {
    if (to_ != nullptr)
        fclose(to_);
    if (from_ != nullptr)
        fclose(from_);
    to_ = from_ = nullptr;
    int status = 0;
    const bool waited = pid_ > 0 && waitpid(pid_, &status, 0) == pid_;
    // Makes a second call harmless: after kill() or close(), the destructor finds nothing to wait
    // for.
    pid_ = -1;
    return waited && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
