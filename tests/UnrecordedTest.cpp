// Nothing typed is lost: the tape as it stands is kept beside the tape file
// after every change, until a Record; a start after a close or a crash asks
// whether to bring the changes back, keep the recorded tape (the changes
// then kept in a file of their own) or decide later; and whatever stands in
// that file's place that is not the program's own is left alone and told.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "host/PrintTape.h"
#include "store/AtomicFile.h"
#include "tests/BuildPaths.h"
#include "tests/DriverProcess.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string Unrecorded = "Pennyr20.unrecorded.txt";
const std::string Declined = "Pennyr20.unrecorded.kept-20000101-000000.txt";
const std::string DamagedKept = "Pennyr20.unrecorded.damaged-20000101-000000.txt";
const std::string Question = "The tape was changed on 2000-01-01 at 00:00 and those changes were "
                             "not recorded.\nBring them back, keep the recorded tape (the changes "
                             "are then kept beside it, in a file of their own), or decide later "
                             "(Ctrl+Z brings them back)?";

using Answer = RecordingPlatform::Answer;
const Answer BringBack = Answer::Choose(0);
const Answer KeepRecorded = Answer::Choose(1);
const Answer DecideLater = Answer::Choose(2);

void enter(Harness& h, const std::string& line) {
    h.type(line);
    OnKeyPress(h.s, Chr::Enter);
}

void undo(Harness& h) {
    OnKeyDown(h.s, Vk::Letter('Z'), Mod::Ctrl);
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
    undo(*h);
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
    EXPECT_TRUE(h->plat.told.empty());
}

// A start finds changes that were never recorded and asks, once, what to do
// with them; each answer keeps them: in the window, in a file of their own,
// or where they are until the user decides.
TEST(Unrecorded, AStartOffersWhatWasNotRecorded) {
    const std::string recorded = Crlf({"5", "0", "0", "10", "10", "10"});
    const std::string left =
        Crlf({"5", "0", "2", "10", "10", "20", "20", "30", "30", "60", "note 3: fuel"});
    const struct {
        const char* name;
        Answer answer;
        int lastLine;                  // after the answer
        std::set<std::string> listing; // the folder, after the answer
        bool undoBringsThemBack;       // else Ctrl+Z returns to the recorded tape, or sounds
    } rows[] = {
        {"bring them back", BringBack, 2, {"Pennyr20.txt", Unrecorded}, false},
        {"keep the recorded tape", KeepRecorded, 0, {"Pennyr20.txt", Declined}, false},
        {"decide later", DecideLater, 0, {"Pennyr20.txt", Unrecorded}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteBytes(dir.stateFile(), recorded);
        WriteBytes(dir.sub(Unrecorded), left);
        auto h = StartIn(dir.str(), {row.answer});
        EXPECT_EQ(h->plat.asked, std::vector<std::string>{Question});
        EXPECT_TRUE(h->plat.told.empty());
        EXPECT_EQ(h->s.LastLine, row.lastLine);
        EXPECT_EQ(h->plat.totalWin, FormatAmount(h->s.GrandTotal));
        EXPECT_EQ(Listing(dir.str()), row.listing);
        std::set<std::string> kept = row.listing;
        kept.erase("Pennyr20.txt");
        for (const std::string& name : kept)
            EXPECT_EQ(ReadBytes(dir.sub(name)), left) << name << " holds every byte";

        h->clearLog();
        undo(*h);
        if (row.undoBringsThemBack || row.lastLine == 2) {
            const bool back = row.undoBringsThemBack;
            EXPECT_EQ(h->s.LastLine, back ? 2 : 0);
            EXPECT_EQ(AmountText(h->s.GrandTotal), back ? "60" : "10");
            if (back) {
                EXPECT_EQ(h->s.TapeNote[2], "fuel");
                EXPECT_EQ(h->s.CurLine, 3) << "the new line at the end of the tape brought back";
            }
        } else {
            EXPECT_EQ(h->errors(), 1) << "nothing to undo";
        }
    }
}

// Decided later, the changes stay in their file; the first change of the
// tape keeps that file aside before the new changes take its place, and so
// does a Record.
TEST(Unrecorded, ChangesLeftForLaterAreKeptAsideBeforeAnythingReplacesThem) {
    const std::string recorded = Crlf({"5", "0", "0", "10", "10", "10"});
    const std::string left = Crlf({"5", "0", "1", "10", "10", "20", "20", "30"});
    for (bool record : {false, true}) {
        SCOPED_TRACE(record ? "a Record" : "a change");
        TempDir dir;
        WriteBytes(dir.stateFile(), recorded);
        WriteBytes(dir.sub(Unrecorded), left);
        auto h = StartIn(dir.str(), {DecideLater});
        if (record)
            PressRecord(*h);
        else
            enter(*h, "5");
        EXPECT_EQ(ReadBytes(dir.sub(Declined)), left);
        EXPECT_EQ(fs::exists(dir.sub(Unrecorded)), !record);
        EXPECT_TRUE(h->plat.told.empty());
        // Ctrl+Z still brings them back from the window's own history.
        if (!record) {
            undo(*h);
            undo(*h);
            EXPECT_EQ(h->s.LastLine, 1);
            EXPECT_EQ(AmountText(h->s.GrandTotal), "30");
        }
    }
}

// A Clear is a change like any other: cleared and not recorded, the empty
// tape is offered back at the next start.
TEST(Unrecorded, AClearThatWasNotRecordedIsOfferedBack) {
    TempDir dir;
    {
        auto h = StartIn(dir.str());
        enter(*h, "12*3");
        enter(*h, "7");
        PressRecord(*h);
        PressClear(*h);
        ASSERT_EQ(h->s.LastLine, -1);
    }
    auto next = StartIn(dir.str(), {BringBack});
    EXPECT_EQ(next->plat.asked, std::vector<std::string>{Question});
    EXPECT_EQ(next->s.LastLine, -1);
    EXPECT_EQ(next->plat.totalWin, BlankAnswer);
    undo(*next);
    EXPECT_EQ(next->s.LastLine, 1);
    EXPECT_EQ(AmountText(next->s.GrandTotal), "43");
}

TEST(Unrecorded, NothingIsOfferedThatIsNotAChange) {
    const std::string recorded = Crlf({"5", "0", "0", "10", "10", "10"});
    const struct {
        const char* name;
        std::string tape;
        std::string left;
    } rows[] = {
        {"the recorded tape itself", recorded, recorded},
        {"the same lines under other settings", recorded, Crlf({"8", "2", "0", "10", "10", "10"})},
        {"an empty tape beside an empty one", Crlf({"5", "0", "-1"}), Crlf({"5", "0", "-1"})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteBytes(dir.stateFile(), row.tape);
        WriteBytes(dir.sub(Unrecorded), row.left);
        auto h = StartIn(dir.str());
        EXPECT_TRUE(h->plat.told.empty());
        EXPECT_TRUE(h->plat.asked.empty());
        undo(*h);
        EXPECT_EQ(h->errors(), 1) << "nothing to undo";
    }
}

// A file of unrecorded changes that cannot be read whole is offered for
// what was read, in the words --print-tape --unrecorded uses, and kept
// aside with every byte before anything replaces it.
TEST(Unrecorded, ADamagedFileIsOfferedForWhatWasRead) {
    const std::string recorded = Crlf({"5", "0", "0", "10", "10", "10"});
    const std::string damaged = Crlf({"5", "0", "2", "10", "10", "20", "20", "30", "3o"});
    const std::string words = "The unrecorded changes could not be read whole: 2 lines were "
                              "read before the fault";
    TempDir dir;
    WriteBytes(dir.stateFile(), recorded);
    WriteBytes(dir.sub(Unrecorded), damaged);
    auto h = StartIn(dir.str(), {BringBack});
    ASSERT_EQ(h->plat.asked.size(), 1u);
    EXPECT_TRUE(mentions(h->plat.asked[0], "\n" + words + "; those can be brought back.\n"))
        << h->plat.asked[0];
    EXPECT_EQ(h->s.LastLine, 1);
    EXPECT_EQ(AmountText(h->s.GrandTotal), "30");

    std::ostringstream out, err;
    EXPECT_EQ(PrintTape(TapeInFolder(dir.str()), false, out, err, true), 0);
    EXPECT_TRUE(mentions(err.str(), "the unrecorded changes could not be read whole: 2 lines "
                                    "were read before the fault"))
        << err.str();
    EXPECT_TRUE(mentions(out.str(), "Total")) << "what was read is printed";

    enter(*h, "5");
    EXPECT_EQ(ReadBytes(dir.sub(DamagedKept)), damaged);
    EXPECT_EQ(ReadBytes(dir.sub(Unrecorded)),
              Crlf({"5", "0", "2", "10", "10", "20", "20", "5", "5", "35"}));
    EXPECT_TRUE(h->plat.told.empty());
}

// A file from which not one line reads has nothing to bring back: the start
// says so, and the file is kept aside at the first change all the same.
TEST(Unrecorded, AFileWithNoLineToBringBackIsToldAndKept) {
    TempDir dir;
    WriteBytes(dir.stateFile(), Crlf({"5", "0", "-1"}));
    WriteBytes(dir.sub(Unrecorded), "\x01\x02 not a tape");
    auto h = StartIn(dir.str());
    EXPECT_TRUE(h->plat.asked.empty());
    ASSERT_EQ(h->plat.told.size(), 1u);
    EXPECT_TRUE(mentions(h->plat.told[0], "could not be read whole: no line was read before the "
                                          "fault"))
        << h->plat.told[0];
    enter(*h, "1");
    EXPECT_EQ(ReadBytes(dir.sub(DamagedKept)), "\x01\x02 not a tape");
    EXPECT_TRUE(fs::exists(dir.sub(Unrecorded)));
}

// Whatever stands in the unrecorded file's place that is not a plain file of
// the user's, which they may read and write, is left alone: the start says
// so once, nothing written later goes there or through it, a Record does
// not remove it, and nothing outside the tape's folder changes.
TEST(Unrecorded, WhatIsNotTheProgramsOwnIsLeftAloneAndToldOnce) {
    const struct {
        const char* name;
        std::function<void(const TempDir&, const std::string& path)> plant;
        const char* words;
        bool asRoot; // can be made only by the superuser
    } rows[] = {
        {"a link to a file elsewhere",
         [](const TempDir& d, const std::string& p) { fs::create_symlink(d.sub("out/victim"), p); },
         "there is a symbolic link in its place", false},
        {"a link to nothing yet",
         [](const TempDir& d, const std::string& p) { fs::create_symlink(d.sub("out/new"), p); },
         "there is a symbolic link in its place", false},
        {"a folder", [](const TempDir&, const std::string& p) { fs::create_directory(p); },
         "there is a folder in its place", false},
        {"a pipe",
         [](const TempDir&, const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
         "there is something in its place that is not a file", false},
        {"a file its owner may not read",
         [](const TempDir&, const std::string& p) {
             WriteBytes(p, Crlf({"5", "0", "0", "9", "9", "9"}));
             fs::permissions(p, fs::perms::none);
         },
         "the file in its place may not be read and written", false},
        {"another user's file",
         [](const TempDir&, const std::string& p) {
             WriteBytes(p, Crlf({"5", "0", "0", "9", "9", "9"}));
             ASSERT_EQ(chown(p.c_str(), 65534, 65534), 0);
         },
         "the file in its place is another user's", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.asRoot && geteuid() != 0)
            continue;
        TempDir dir;
        fs::create_directory(dir.sub("tape"));
        fs::create_directory(dir.sub("out"));
        WriteBytes(dir.sub("out/victim"), "another user's .bashrc\n");
        const std::string place = dir.sub("tape/" + Unrecorded);
        row.plant(dir, place);
        struct stat before {};
        ASSERT_EQ(lstat(place.c_str(), &before), 0);

        auto h = StartIn(dir.sub("tape"));
        ASSERT_EQ(h->plat.told.size(), 1u);
        EXPECT_TRUE(mentions(h->plat.told[0], "cannot be read: " + std::string(row.words)))
            << h->plat.told[0];
        EXPECT_TRUE(h->plat.asked.empty());
        h->clearLog();
        enter(*h, "12*3");
        enter(*h, "4");
        PressRecord(*h);
        EXPECT_TRUE(h->plat.told.empty()) << "told once";
        EXPECT_EQ(ReadBytes(dir.sub("tape/Pennyr20.txt")),
                  Crlf({"5", "1", "1", "12*3", "36", "4", "4", "40"}));
        enter(*h, "1");

        struct stat after {};
        ASSERT_EQ(lstat(place.c_str(), &after), 0) << "left where it was";
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(ReadBytes(dir.sub("out/victim")), "another user's .bashrc\n");
        EXPECT_EQ(Listing(dir.sub("out")), std::set<std::string>{"victim"});
        EXPECT_EQ(Listing(dir.sub("tape")), (std::set<std::string>{"Pennyr20.txt", Unrecorded}));
    }
}

// A write that fails is told once, with its reason; the next change tries
// again, and once a write has worked a new failure is told again.
TEST(Unrecorded, AFailedWriteIsToldOnceAndTriedAgain) {
    TempDir dir;
    auto h = StartIn(dir.str());
    const std::string told = "The changes not recorded yet cannot be kept beside the tape: No "
                             "space left on device.\n" +
                             dir.sub(Unrecorded) +
                             "\nUntil that is put right, only Record keeps what is typed.";
    {
        FailingWrites full;
        enter(*h, "1");
        EXPECT_EQ(h->plat.told, std::vector<std::string>{told});
        EXPECT_EQ(h->errors(), 0) << "the Enter itself went through";
        h->clearLog();
        enter(*h, "2");
        EXPECT_TRUE(h->plat.told.empty()) << "told once";
        EXPECT_FALSE(fs::exists(dir.sub(Unrecorded)));
    }
    enter(*h, "3");
    EXPECT_EQ(ReadBytes(dir.sub(Unrecorded)),
              Crlf({"5", "1", "2", "1", "1", "2", "2", "3", "3", "6"}));
    EXPECT_TRUE(h->plat.told.empty());
    FailingWrites full;
    enter(*h, "4");
    EXPECT_EQ(h->plat.told, std::vector<std::string>{told}) << "a new failure is told again";
}

// A driver killed after typing lines, or ended without a Record: the next
// one asks, and its unanswered question brings the lines back.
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
        const std::string back = next.send("dump");
        EXPECT_TRUE(mentions(back, R"("tape":[["12.50","12.5"],["7.25","7.25"]])")) << back;
        EXPECT_TRUE(mentions(back, R"("GrandTotal":"19.75")")) << back;
        next.send("key ctrl+z");
        EXPECT_TRUE(mentions(next.send("dump"), "\"tape\":[]")) << "Ctrl+Z: the recorded tape";
    }
}

} // namespace
