// Lines added from outside the window (--add): each taken as Enter takes a
// typed line, all of them or none, as one step; to the window's tape, to a
// tape file with no window, and over the window's channel.
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "commands/AddLines.h"
#include "host/AddCommand.h"
#include "host/WindowChannel.h"
#include "store/TapeLocation.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace {

using namespace std::chrono_literals;

TEST(AddLines, EachLineIsStoredAsEnterStoresIt) {
    Harness h;
    h.setTape({{"5", "5"}});
    h.moveTo(1, 0);
    LinesAdded result;
    bool busy = true;
    EXPECT_EQ(OnAddLines(h.s, {"12.50", "3*(2+1)", " -0.5"}, result, busy), Command::AddLines);
    EXPECT_FALSE(busy);
    ASSERT_TRUE(result.added);
    EXPECT_EQ(h.s.LastLine, 3);
    EXPECT_EQ(h.s.TapeExpr[1], "12.50");
    EXPECT_EQ(h.s.TapeValue[2], A("9"));
    EXPECT_EQ(h.s.TapeValue[3], A("-0.5"));
    EXPECT_EQ(h.s.GrandTotal, A("26"));
    EXPECT_EQ(h.plat.totalWin, FormatAmount(A("26")));
    EXPECT_EQ(h.s.CurLine, 4) << "the new line follows the lines added";
    EXPECT_EQ(h.plat.eqaWin[1], " 12.50");
    EXPECT_EQ(h.errors(), 0) << "a script's lines sound nothing";
}

// A refusal names the first line refused and why, and nothing changes: not
// the tape, nor the total, nor the steps to undo.
TEST(AddLines, AllOrNone) {
    struct {
        const char* name;
        int lines; // on the tape, each worth 1
        std::vector<std::string> added;
        std::size_t at;
        Refusal why;
    } cases[] = {
        {"two operators", 2, {"1", "2**3"}, 1, Refusal::TwoOperators},
        {"division by zero", 2, {"5/0", "1"}, 0, Refusal::DivisionByZero},
        {"a letter", 2, {"1", "2", "x"}, 2, Refusal::StrayCharacter},
        {"a line break", 2, {"1\n2"}, 0, Refusal::StrayCharacter},
        {"the percent key's sign", 2, {"50%"}, 0, Refusal::StrayCharacter},
        {"an empty line", 2, {"1", "  "}, 1, Refusal::LineEmpty},
        {"longer than the edit line", 2, {"123456789012345678901"}, 0, Refusal::LineTooLong},
        {"an open parenthesis", 2, {"(1+2"}, 0, Refusal::OpenParenthesis},
        {"an amount of the limit", 2, {"1000000000000"}, 0, Refusal::AmountTooLarge},
        {"a total beyond the limit", 2, {"999999999990", "7", "1"}, 2, Refusal::TotalTooLarge},
        {"no room for them and the new line", 96, {"1", "2", "3", "4"}, 3, Refusal::TapeFull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(std::vector<std::pair<std::string, std::string>>(
            static_cast<std::size_t>(c.lines), {"1", "1"}));
        h.moveTo(c.lines, c.lines > 6 ? c.lines - 6 : 0);
        LinesAdded result;
        bool busy = false;
        EXPECT_EQ(OnAddLines(h.s, c.added, result, busy), Command::None);
        EXPECT_FALSE(result.added);
        EXPECT_EQ(result.refusedAt, c.at);
        EXPECT_EQ(result.why, c.why);
        EXPECT_EQ(h.s.LastLine, c.lines - 1);
        EXPECT_EQ(h.s.GrandTotal, A(std::to_string(c.lines)));
        EXPECT_TRUE(h.s.history.undo.empty());
    }
}

// The lines are one step, which one Ctrl+Z takes back; what the user was
// typing stays on the edit line, on the new line below the lines added or
// on the stored line being edited.
TEST(AddLines, OneStepAndTheTypingStays) {
    Harness h;
    h.setTape({{"5", "5"}, {"6", "6"}});
    h.moveTo(2, 0);
    h.type("7+");
    LinesAdded result;
    bool busy = false;
    OnAddLines(h.s, {"1", "2"}, result, busy);
    ASSERT_TRUE(result.added);
    EXPECT_EQ(h.s.CurLine, 4);
    EXPECT_EQ(h.s.EditText, "7+");
    EXPECT_EQ(h.plat.eqaWin[4], " 7+==");
    EXPECT_EQ(h.s.GrandTotal, A("14"));
    Harness edited;
    edited.setTape({{"5", "5"}, {"6", "6"}});
    edited.moveTo(0, 0);
    edited.setEdit("55");
    OnAddLines(edited.s, {"1"}, result, busy);
    EXPECT_EQ(edited.s.CurLine, 0);
    EXPECT_EQ(edited.s.EditText, "55");
    EXPECT_EQ(edited.s.TapeExpr[2], "1");

    Harness undo;
    undo.setTape({{"5", "5"}});
    undo.moveTo(1, 0);
    OnAddLines(undo.s, {"1", "2", "3"}, result, busy);
    OnKeyDown(undo.s, Vk::Letter('Z'), Mod::Ctrl);
    EXPECT_EQ(undo.s.LastLine, 0);
    EXPECT_EQ(undo.s.GrandTotal, A("5"));
}

// While a readback runs or subtotal mode is on the window is busy: nothing
// is added, and the caller is told so rather than refused.
TEST(AddLines, ABusyCalculatorTakesNothing) {
    for (const bool speaking : {true, false}) {
        Harness h;
        h.setTape({{"5", "5"}});
        (speaking ? h.s.Speaking : h.s.SubMode) = FlagSet;
        LinesAdded result;
        bool busy = false;
        EXPECT_EQ(OnAddLines(h.s, {"1"}, result, busy), Command::None);
        EXPECT_TRUE(busy);
        EXPECT_EQ(h.s.LastLine, 0);
    }
}

int addToFile(const std::string& path, const std::vector<std::string>& lines, std::string& out,
              std::string& err) {
    std::ostringstream o, e;
    const int status = AddToTapeFile(TapeInFile(path, "/nonexistent"), lines, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(AddLines, ToATapeFileWithNoWindow) {
    TempDir dir;
    const std::string tape = dir.sub("rent.tape");
    std::string out, err;
    EXPECT_EQ(addToFile(tape, {"12.50"}, out, err), 0) << err;
    EXPECT_EQ(out, "12.5\n");
    EXPECT_EQ(ReadBytes(tape), "5\r\n1\r\n0\r\n12.50\r\n12.5\r\n12.5\r\n");
    EXPECT_EQ(addToFile(tape, {"1", "1/0"}, out, err), 1);
    EXPECT_EQ(err, "pennyrow: not accepted: 1/0: division by zero\n");
    EXPECT_EQ(out, "");
    EXPECT_EQ(ReadBytes(tape), "5\r\n1\r\n0\r\n12.50\r\n12.5\r\n12.5\r\n");
    // Only the tape file is there: nothing unrecorded, no kept copy.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);

    // A file not read whole may hold more than its lines: nothing is added
    // and nothing is kept aside; the window is where it is looked into.
    const std::string damaged = "5\r\n1\r\n1\r\n7\r\n7\r\nseven\r\n";
    WriteBytes(tape, damaged);
    EXPECT_EQ(addToFile(tape, {"1"}, out, err), 1);
    EXPECT_NE(err.find("could not be read whole"), std::string::npos) << err;
    EXPECT_EQ(ReadBytes(tape), damaged);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// The folder's lock, held by another Record, is waited for as Record waits
// for it: a moment's hold only delays the lines, a hold of more than two
// seconds fails with the reason and changes nothing.
TEST(AddLines, ToATapeFileUnderTheFoldersLock) {
    TempDir dir;
    const std::string tape = dir.sub("rent.tape");
    const int folder = open(dir.str().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    std::thread letGo([folder] {
        std::this_thread::sleep_for(200ms);
        flock(folder, LOCK_UN);
    });
    std::string out, err;
    EXPECT_EQ(addToFile(tape, {"3"}, out, err), 0) << err;
    letGo.join();
    EXPECT_EQ(out, "3\n");

    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    EXPECT_EQ(addToFile(tape, {"4"}, out, err), 1);
    EXPECT_NE(err.find("locked"), std::string::npos) << err;
    close(folder);
    EXPECT_EQ(ReadBytes(tape), "5\r\n1\r\n0\r\n3\r\n3\r\n3\r\n");
}

// Over the window's channel: the lines arrive whole, the window's answer
// comes back, and a reader of the channel that is not the window gets
// nothing it did not ask for.
TEST(AddLines, OverTheWindowsChannel) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.str().c_str(), 0700), 0);
    const std::string path = WindowChannelPath(dir.str(), dir.sub("rent.tape"));
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(AskWindowToAdd(path, {"1"}, 100ms), std::nullopt) << "no window listens";
    WindowChannel channel(path);
    ASSERT_TRUE(channel.listening());
    std::vector<std::vector<std::string>> got;
    channel.takeAdds([&got](const std::vector<std::string>& lines) {
        got.push_back(lines);
        return got.size() == 1 ? std::string("total 7.5") : std::string("refused 1 16");
    });
    auto ask = [&](const std::vector<std::string>& lines) {
        std::optional<std::string> answer;
        std::atomic<bool> done = false;
        std::thread client([&] {
            answer = AskWindowToAdd(path, lines, 5s);
            done = true;
        });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!done && std::chrono::steady_clock::now() < deadline) {
            channel.serve();
            std::this_thread::sleep_for(1ms);
        }
        client.join();
        return answer;
    };
    EXPECT_EQ(ask({"2.5", "5"}), "total 7.5");
    EXPECT_EQ(ask({"1", "1/0"}), "refused 1 16");
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (std::vector<std::string>{"2.5", "5"}));
    EXPECT_EQ(channel.waiting(), 0u);
}

// The channel is the tape's, however the tape is named.
TEST(AddLines, TheChannelIsNamedAfterTheTapesRealPath) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.str().c_str(), 0700), 0);
    std::filesystem::create_directory(dir.sub("books"));
    std::filesystem::create_directory_symlink(dir.sub("books"), dir.sub("shelf"));
    WriteBytes(dir.sub("books/rent.tape"), "");
    std::filesystem::create_symlink(dir.sub("books/rent.tape"), dir.sub("link.tape"));
    const std::string runtime = dir.str();
    const std::string real = WindowChannelPath(runtime, dir.sub("books/rent.tape"));
    for (const std::string& name : {dir.sub("shelf/rent.tape"), dir.sub("books/../books/rent.tape"),
                                    dir.sub("books//rent.tape"), dir.sub("link.tape")})
        EXPECT_EQ(WindowChannelPath(runtime, name), real) << name;
    // A tape not made yet is named by its folder's real path.
    EXPECT_EQ(WindowChannelPath(runtime, dir.sub("shelf/new.tape")),
              WindowChannelPath(runtime, dir.sub("books/new.tape")));
    EXPECT_NE(WindowChannelPath(runtime, dir.sub("books/other.tape")), real);
}

} // namespace
