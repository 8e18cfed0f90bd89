// Two headless drivers on one folder, their lines interleaved as two users'
// would be: no Record loses a line the other recorded, and the Record that
// keeps the other's file says so.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/Files.h"

namespace fs = std::filesystem;

namespace {

// A driver running in its own process, fed one line at a time; every line
// that is not skipped prints exactly one line back.
class Driver {
  public:
    explicit Driver(const std::string& dir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            execl(PENNYROW_SCRIPT, PENNYROW_SCRIPT, "--dir", dir.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
        loadLine_ = read();
    }
    ~Driver() {
        if (to_ != nullptr)
            fclose(to_);
        if (from_ != nullptr)
            fclose(from_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    bool running() const { return pid_ > 0 && to_ != nullptr && from_ != nullptr; }
    const std::string& loadLine() const { return loadLine_; }

    // Sends one line and returns what the driver printed for it.
    std::string send(const std::string& line) {
        std::fputs((line + "\n").c_str(), to_);
        std::fflush(to_);
        return read();
    }

  private:
    std::string read() {
        std::string line;
        for (int c; from_ != nullptr && (c = std::fgetc(from_)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
    std::string loadLine_;
};

bool mentions(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

TEST(TwoDrivers, InterleavedRecordsLoseNoLine) {
    TempDir dir;
    Driver a(dir.str());
    Driver b(dir.str());
    ASSERT_TRUE(a.running() && b.running());

    a.send("type 100");
    b.send("type 7");
    a.send("press 13");
    b.send("press 13");
    a.send("type 200");
    a.send("press 13");
    EXPECT_FALSE(mentions(a.send("click BtnRec"), "kept as"));
    const std::string second = b.send("click BtnRec");
    EXPECT_TRUE(mentions(second, "changed by another window or program")) << second;
    a.send("type 300");
    const std::string third = a.send("click BtnRec");
    EXPECT_TRUE(mentions(third, "changed by another window or program")) << third;

    // Every line either typed is in the tape file or in a kept file.
    std::string everything;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        everything += ReadBytes(entry.path()) + "\n";
    for (const char* line : {"100\r\n", "200\r\n", "300\r\n", "7\r\n"})
        EXPECT_TRUE(mentions(everything, line)) << line << " lost";
    EXPECT_TRUE(fs::exists(dir.sub("Pennyr20.replaced-20000101-000000.txt")));
    EXPECT_TRUE(fs::exists(dir.sub("Pennyr20.replaced-20000101-000000-2.txt")));
}

} // namespace
