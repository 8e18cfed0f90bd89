// Nothing typed is lost: the tape as it stands is kept beside the tape file
// after every change, until a Record; a start after a close or a crash says
// so, and Ctrl+Z brings the changes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/BuildPaths.h"
#include "tests/DriverProcess.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string Unrecorded = "Pennyr20.unrecorded.txt";
const std::string Offer = "The tape was changed on 2000-01-01 at 00:00 and those changes were "
                          "not recorded.\nCtrl+Z brings them back; Ctrl+Shift+Z then returns to "
                          "the recorded tape.";

void enter(Harness& h, const std::string& line) {
    h.type(line);
    OnKeyPress(h.s, Chr::Enter);
}

bool mentions(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

TEST(Unrecorded, TheTapeAsItStandsIsKeptUntilARecord) {
    TempDir dir;
    auto h = StartIn(dir.str());
    h->s.ConfirmMode = AskBefore::Nothing;
    EXPECT_FALSE(fs::exists(dir.sub(Unrecorded))) << "nothing changed yet";
    enter(*h, "12*3");
    EXPECT_EQ(ReadBytes(dir.sub(Unrecorded)), Crlf({"5", "0", "0", "12*3", "36", "36"}));
    h->plat.answers.emplace_back(std::string("fuel"));
    OnKeyPress(h->s, 'n'); // on the new line: refused, nothing changes
    OnKeyDown(h->s, Vk::Up);
    h->plat.answers.emplace_back(std::string("fuel"));
    OnKeyPress(h->s, 'n');
    EXPECT_EQ(ReadBytes(dir.sub(Unrecorded)),
              Crlf({"5", "0", "0", "12*3", "36", "36", "note 1: fuel"}));
    EXPECT_FALSE(fs::exists(dir.stateFile())) << "only Record writes the tape file";

    PressRecord(*h);
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});

    // Changed, and changed back to the recorded tape: nothing to keep.
    enter(*h, "+1");
    EXPECT_TRUE(fs::exists(dir.sub(Unrecorded)));
    OnKeyDown(h->s, Vk::Letter('Z'), Mod::Ctrl);
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
}

// The unrecorded tape's write never disturbs the window: a failure is
// silent, and the next change tries again.
TEST(Unrecorded, AFailedWriteIsSilentAndTriedAgain) {
    TempDir dir;
    auto h = StartIn(dir.str());
    fs::create_directory(dir.sub(Unrecorded)); // nothing can be written there
    enter(*h, "1");
    EXPECT_EQ(h->errors(), 0);
    EXPECT_TRUE(h->plat.told.empty());
    fs::remove(dir.sub(Unrecorded));
    enter(*h, "2");
    EXPECT_EQ(ReadBytes(dir.sub(Unrecorded)), Crlf({"5", "1", "1", "1", "1", "2", "2", "3"}));
}

// A start finds changes that were never recorded: it says so once, the
// recorded tape stands, the first Ctrl+Z brings the changes back with their
// notes, and Ctrl+Shift+Z returns to the recorded tape.
TEST(Unrecorded, AStartOffersWhatWasNotRecorded) {
    TempDir dir;
    WriteBytes(dir.stateFile(), Crlf({"5", "0", "0", "10", "10", "10"}));
    WriteBytes(dir.sub(Unrecorded),
               Crlf({"5", "0", "2", "10", "10", "20", "20", "30", "30", "60", "note 3: fuel"}));
    auto h = StartIn(dir.str());
    EXPECT_EQ(h->plat.told, std::vector<std::string>{Offer});
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(AmountText(h->s.GrandTotal), "10");

    OnKeyDown(h->s, Vk::Letter('Z'), Mod::Ctrl);
    EXPECT_EQ(h->s.LastLine, 2);
    EXPECT_EQ(AmountText(h->s.GrandTotal), "60");
    EXPECT_EQ(h->s.TapeNote[2], "fuel");
    EXPECT_EQ(h->s.CurLine, 3) << "the new line at the end of the tape brought back";
    EXPECT_EQ(h->plat.totalWin, FormatAmount(h->s.GrandTotal));

    OnKeyDown(h->s, Vk::Letter('Z'), Mod::Ctrl | Mod::Shift);
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(AmountText(h->s.GrandTotal), "10");
}

TEST(Unrecorded, NothingIsOfferedThatIsNotAChange) {
    const std::string recorded = Crlf({"5", "0", "0", "10", "10", "10"});
    for (const std::string& left : {recorded, Crlf({"5", "0", "-1"}), std::string("")}) {
        TempDir dir;
        WriteBytes(dir.stateFile(), recorded);
        WriteBytes(dir.sub(Unrecorded), left);
        auto h = StartIn(dir.str());
        EXPECT_TRUE(h->plat.told.empty());
        OnKeyDown(h->s, Vk::Letter('Z'), Mod::Ctrl);
        EXPECT_EQ(h->errors(), 1) << "nothing to undo";
    }
}

// A driver killed after typing lines, or ended without a Record: the next
// one offers the lines back, and Ctrl+Z brings them.
TEST(Unrecorded, LinesTypedBeforeACrashOrACloseComeBack) {
    for (bool crash : {true, false}) {
        SCOPED_TRACE(crash ? "kill -9" : "closed");
        TempDir dir;
        {
            DriverProcess first(ScriptProgram, dir.str());
            ASSERT_TRUE(first.running());
            for (const char* line : {"type 12.50", "press 13", "type 7.25", "press 13"})
                first.send(line);
            if (crash)
                first.kill();
            else
                first.close();
        }
        DriverProcess next(ScriptProgram, dir.str());
        EXPECT_TRUE(mentions(next.loadLine(), "those changes were not recorded"))
            << next.loadLine();
        EXPECT_TRUE(mentions(next.send("dump"), "\"tape\":[]"));
        next.send("key ctrl+z");
        const std::string back = next.send("dump");
        EXPECT_TRUE(mentions(back, R"("tape":[["12.50","12.5"],["7.25","7.25"]])")) << back;
        EXPECT_TRUE(mentions(back, R"("GrandTotal":"19.75")")) << back;
    }
}

} // namespace
