// Golden sessions for the headless driver: each tests/scripts/NAME.in is a
// user's session, NAME.out what the driver must print for it, and an
// optional NAME.state the state file the calculator starts from. The session
// runs in a fresh folder, written {dir} in NAME.out, or in the folder that an
// optional NAME.dir names (one nobody can write to, to see a Record fail).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

const fs::path scriptsDir = fs::path(PENNYROW_TEST_DATA).parent_path() / "scripts";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct DriverRun {
    std::string out;
    int status;
};

// Runs the driver with `args`, feeding it `input`; returns what it printed and
// its exit status.
DriverRun runDriver(const std::string& args, const std::string& input) {
    fs::path inFile = fs::temp_directory_path() / ("pennyrow-in-" + std::to_string(::getpid()));
    std::ofstream(inFile, std::ios::binary) << input;
    std::string cmd = std::string("'") + PENNYROW_SCRIPT + "' " + args + " < '" + inFile.string() +
                      "' 2>/dev/null";
    DriverRun run{"", -1};
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        std::array<char, 4096> buf;
        std::size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0)
            run.out.append(buf.data(), n);
        int st = ::pclose(p);
        run.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    fs::remove(inFile);
    return run;
}

class TempDir {
  public:
    TempDir() {
        path_ = fs::temp_directory_path() /
                ("pennyrow-golden-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
    static inline int next_ = 0;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

TEST(ScriptGolden, EverySessionPrintsItsExpectedOutput) {
    int sessions = 0;
    for (const auto& entry : fs::directory_iterator(scriptsDir)) {
        if (entry.path().extension() != ".in")
            continue;
        ++sessions;
        fs::path base = entry.path();
        base.replace_extension();
        SCOPED_TRACE(base.filename().string());
        TempDir dir;
        if (fs::exists(base.string() + ".state"))
            fs::copy_file(base.string() + ".state", dir.path() / "Pennyr20.txt");
        std::string runIn = dir.path().string();
        if (fs::exists(base.string() + ".dir"))
            runIn = lines(readFile(base.string() + ".dir")).at(0);
        std::string input = readFile(entry.path());
        DriverRun run = runDriver("--dir '" + runIn + "'", input);
        std::string want = readFile(base.string() + ".out");
        for (std::size_t at; (at = want.find("{dir}")) != std::string::npos;)
            want.replace(at, 5, dir.path().string());
        std::vector<std::string> got = lines(run.out), wantLines = lines(want);
        for (std::size_t i = 0; i < std::max(got.size(), wantLines.size()); ++i) {
            ASSERT_EQ(i < got.size() ? got[i] : "(nothing)",
                      i < wantLines.size() ? wantLines[i] : "(nothing)")
                << "output line " << i + 1;
        }
        bool anyError = run.out.find("\"error\":") != std::string::npos;
        EXPECT_EQ(run.status, anyError ? 1 : 0);
        if (fs::exists(base.string() + ".saved")) {
            EXPECT_EQ(readFile(dir.path() / "Pennyr20.txt"), readFile(base.string() + ".saved"));
        }
    }
    EXPECT_GT(sessions, 0) << "no sessions found in " << scriptsDir;
}

TEST(ScriptGolden, BadArgumentsExitWithTwo) {
    TempDir dir;
    fs::path file = dir.path() / "plain-file";
    std::ofstream(file) << "x";
    const std::string cases[] = {
        "",
        "--dir",
        "--dir '" + (dir.path() / "missing").string() + "'",
        "--dir '" + file.string() + "'",
        "--directory '" + dir.path().string() + "'",
    };
    for (const auto& args : cases) {
        DriverRun run = runDriver(args, "dump\n");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
    }
}

} // namespace
