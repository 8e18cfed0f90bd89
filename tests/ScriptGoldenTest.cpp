// Golden sessions for the headless driver: each tests/scripts/NAME.in is a
// user's session, NAME.out what the driver must print for it, an optional
// NAME.state the state file the calculator starts from, and an optional
// NAME.saved the state file it must leave. The session runs in a fresh
// folder, written {dir} in NAME.out, or in the folder that an optional
// NAME.dir names (one nobody can write to, to see a Record fail).
//
// The sessions are the calculator as it is with every preference off, and
// in English, and the driver keeps them so: each session runs beside a
// user's configuration that turns every preference on, and on a German
// desktop with the catalogues of translations beside the driver, neither
// of which the driver must read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/BuildPaths.h"
#include "tests/Files.h"

namespace fs = std::filesystem;

namespace {

const fs::path ScriptsDir = fs::path(TestDataDir).parent_path() / "scripts";

struct DriverRun {
    std::string out;
    int status;
};

// Runs the driver with `args`, feeding it `input`, with `environment` (as
// "NAME='VALUE' ") set for it; returns what it printed and its exit status.
DriverRun runDriver(const std::string& args, const std::string& input,
                    const std::string& environment = "") {
    TempDir scratch;
    fs::path inFile = scratch.path() / "events.txt";
    WriteBytes(inFile, input);
    std::string cmd = environment + "'" + ScriptProgram + "' " + args + " < '" + inFile.string() +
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
    return run;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

std::vector<std::string> sessions() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(ScriptsDir))
        if (entry.path().extension() == ".in")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class ScriptGolden : public testing::TestWithParam<std::string> {};

TEST_P(ScriptGolden, PrintsItsExpectedOutput) {
    const fs::path base = ScriptsDir / GetParam();
    auto with = [&base](const char* extension) { return fs::path(base.string() + extension); };
    TempDir dir;
    if (fs::exists(with(".state")))
        fs::copy_file(with(".state"), dir.stateFile());
    std::string runIn = dir.str();
    if (fs::exists(with(".dir")))
        runIn = lines(ReadBytes(with(".dir"))).at(0);
    TempDir config;
    WriteBytes(config.path() / "pennyrow" / "pennyrow.conf",
               "[General]\ndigitGroups=true\naddingMachine=true\ndeskPercent=true\n");
    DriverRun run = runDriver("--dir '" + runIn + "'", ReadBytes(with(".in")),
                              "XDG_CONFIG_HOME='" + config.str() +
                                  "' LANGUAGE='de' LANG='de_DE.UTF-8' LC_ALL='' ");
    std::string expected = ReadBytes(with(".out"));
    for (std::size_t at; (at = expected.find("{dir}")) != std::string::npos;)
        expected.replace(at, 5, dir.str());
    std::vector<std::string> got = lines(run.out), want = lines(expected);
    for (std::size_t i = 0; i < std::max(got.size(), want.size()); ++i)
        EXPECT_EQ(i < got.size() ? got[i] : "(nothing)", i < want.size() ? want[i] : "(nothing)")
            << "output line " << i + 1;
    bool anyError = run.out.find("\"error\":") != std::string::npos;
    EXPECT_EQ(run.status, anyError ? 1 : 0);
    if (fs::exists(with(".saved"))) {
        EXPECT_EQ(ReadBytes(dir.stateFile()), ReadBytes(with(".saved")));
    }
}

INSTANTIATE_TEST_SUITE_P(Sessions, ScriptGolden, testing::ValuesIn(sessions()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) {
                                     return !std::isalnum(static_cast<unsigned char>(c));
                                 },
                                 '_');
                             return name;
                         });

TEST(ScriptDriver, BadArgumentsExitWithTwo) {
    TempDir dir;
    fs::path file = dir.path() / "plain-file";
    WriteBytes(file, "x");
    const std::string cases[] = {
        "",
        "--dir",
        "--dir '" + (dir.path() / "missing").string() + "'",
        "--dir '" + file.string() + "'",
        "--directory '" + dir.str() + "'",
    };
    for (const auto& args : cases) {
        DriverRun run = runDriver(args, "dump\n");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
    }
}

} // namespace
