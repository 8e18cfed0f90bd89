// Nothing lost from a damaged state file, and a Record that fails says so:
// the file kept aside before the first Record replaces it, the notices the
// user is shown, and the tape and the files left behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>

#include "store/AtomicFile.h"
#include "store/KeepAside.h"
#include "tests/BuildPaths.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string Fixtures = TestDataDir;
// The name the recording platform's stopped clock gives the first kept file.
const std::string KeptFile = "Pennyr20.damaged-20000101-000000.txt";

std::string keptNotice(const std::string& keptPath) {
    return "The tape file could not be read whole; it was kept as\n" + keptPath;
}

std::string loadedShort(const std::string& howMuch, const std::string& path) {
    return howMuch + "\nThe file will be kept under a name of its own at the first Record:\n" +
           path;
}

// A calculator started on the damaged file in `dir`, its load's notice heard.
std::unique_ptr<Harness> startOnDamaged(const TempDir& dir) {
    auto h = StartIn(dir.str());
    EXPECT_EQ(h->plat.told.size(), 1u);
    h->clearLog();
    return h;
}

TEST(KeepAside, KeptNameSaysWhatAndWhen) {
    struct {
        const char* path;
        int attempt;
        const char* kept;
    } rows[] = {
        {"/home/u/.local/share/pennyrow/Pennyr20.txt", 1,
         "/home/u/.local/share/pennyrow/Pennyr20.damaged-20240521-093005.txt"},
        {"/d/Pennyr20.txt", 2, "/d/Pennyr20.damaged-20240521-093005-2.txt"},
        {"/d/Pennyr20.txt", 13, "/d/Pennyr20.damaged-20240521-093005-13.txt"},
        {"/a.folder/Pennyr20", 1, "/a.folder/Pennyr20.damaged-20240521-093005"},
        {"Pennyr20.txt", 1, "Pennyr20.damaged-20240521-093005.txt"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(KeptName(row.path, KeptAs::Damaged, "20240521-093005", row.attempt), row.kept)
            << row.path << " " << row.attempt;
}

// Whatever kept the file from being read whole, the first Record moves it
// aside with every byte it held, says where once, and writes the tape; the
// next Record replaces the new file and keeps nothing more.
TEST(KeepAside, FirstRecordKeepsAFileNotReadWhole) {
    struct {
        const char* name;
        std::function<void(const std::string& path)> make;
        int linesLoaded;
        const char* told;
    } rows[] = {
        {"an accented letter in line 0",
         [](const std::string& p) {
             WriteBytes(p, Crlf({"5", "0", "1", "caf\xC3\xA9", "36", "10.5", "10.5", "46.5"}));
         },
         0, "The tape file could not be read whole: no line was read."},
        {"a field that does not read further on",
         [](const std::string& p) {
             WriteBytes(p, Crlf({"5", "0", "1", "12*3", "36", "10.5", "ten", "46.5"}));
         },
         1, "The tape file could not be read whole: 1 line was read."},
        {"a cut-off line",
         [](const std::string& p) {
             fs::copy_file(Fixtures + "/broken/truncated-mid-value.txt", p);
         },
         2, "The tape file could not be read whole: 2 lines were read."},
        {"bytes that are not text",
         [](const std::string& p) { fs::copy_file(Fixtures + "/broken/expression-binary.txt", p); },
         1, "The tape file could not be read whole: 1 line was read."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        row.make(dir.stateFile());
        std::string original = ReadBytes(dir.stateFile());
        auto h = StartIn(dir.str());
        ASSERT_TRUE(h->s.fileNotReadWhole);
        EXPECT_EQ(h->s.LastLine, row.linesLoaded - 1);
        // The start says once how much was read and that nothing is lost.
        EXPECT_EQ(h->plat.told, std::vector<std::string>{loadedShort(row.told, dir.stateFile())});
        h->clearLog();

        h->s.ConfirmMode = AskBefore::Nothing;
        h->moveTo(h->s.LastLine + 1, 0);
        h->setEdit("7");
        PressRecord(*h);
        EXPECT_EQ(h->plat.told, std::vector<std::string>{keptNotice(dir.sub(KeptFile))});
        EXPECT_EQ(h->errors(), 0);
        EXPECT_EQ(h->plat.recorded, 1);
        EXPECT_EQ(Listing(dir.str()), (std::set<std::string>{"Pennyr20.txt", KeptFile}));
        EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), original);
        std::string recorded = ReadBytes(dir.stateFile());
        EXPECT_NE(recorded.find("7\r\n7\r\n"), std::string::npos) << recorded;

        h->clearLog();
        h->setEdit("8");
        PressRecord(*h);
        EXPECT_TRUE(h->plat.told.empty());
        EXPECT_EQ(Listing(dir.str()), (std::set<std::string>{"Pennyr20.txt", KeptFile}));
        EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), original);
        EXPECT_NE(ReadBytes(dir.stateFile()).find("8\r\n8\r\n"), std::string::npos);
    }
}

// A folder in the state file's place could not be read at all; it moves
// aside whole, with what it holds, and the tape is written in its place.
TEST(KeepAside, SomethingThatIsNoFileIsKeptToo) {
    TempDir dir;
    fs::create_directory(dir.stateFile());
    WriteBytes(dir.stateFile() + "/notes.txt", "mine");
    auto h = StartIn(dir.str());
    ASSERT_TRUE(h->s.fileNotReadWhole);
    EXPECT_EQ(h->plat.told,
              std::vector<std::string>{loadedShort(
                  "The tape file could not be read, so the tape starts empty.", dir.stateFile())});
    h->clearLog();
    PressRecord(*h);
    EXPECT_EQ(h->plat.told, std::vector<std::string>{keptNotice(dir.sub(KeptFile))});
    EXPECT_EQ(ReadBytes(dir.sub(KeptFile) + "/notes.txt"), "mine");
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "-1"}));
}

TEST(KeepAside, AnEarlierKeptFileIsNeverOverwritten) {
    TempDir dir;
    const std::string damaged = Crlf({"5", "0", "0", "12*3", "thirty-six", "36"});
    WriteBytes(dir.stateFile(), damaged);
    WriteBytes(dir.sub(KeptFile), "earlier");
    WriteBytes(dir.sub("Pennyr20.damaged-20000101-000000-2.txt"), "earlier still");
    auto h = startOnDamaged(dir);
    PressRecord(*h);
    const std::string third = "Pennyr20.damaged-20000101-000000-3.txt";
    EXPECT_EQ(h->plat.told, std::vector<std::string>{keptNotice(dir.sub(third))});
    EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), "earlier");
    EXPECT_EQ(ReadBytes(dir.sub("Pennyr20.damaged-20000101-000000-2.txt")), "earlier still");
    EXPECT_EQ(ReadBytes(dir.sub(third)), damaged);
}

TEST(KeepAside, AFileReadWholeIsReplacedAsBefore) {
    TempDir dir;
    WriteBytes(dir.stateFile(), ReadBytes(Fixtures + "/good/example.txt"));
    auto h = StartIn(dir.str());
    EXPECT_FALSE(h->s.fileNotReadWhole);
    h->moveTo(3, 0);
    h->setEdit("4");
    PressRecord(*h);
    EXPECT_TRUE(h->plat.told.empty());
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
    EXPECT_EQ(ReadBytes(dir.stateFile()),
              Crlf({"5", "1", "3", "12*3", "36", "0", "0", "10.5", "10.5", "4", "4", "50.5"}));
}

// Only a Record that writes keeps the file: one that is refused or
// cancelled leaves it where it is, to be kept by the Record that writes.
TEST(KeepAside, ARecordThatWritesNothingKeepsNothing) {
    TempDir dir;
    const std::string damaged = Crlf({"5", "2", "0", "12*3", "thirty-six", "36"});
    WriteBytes(dir.stateFile(), damaged);
    auto h = startOnDamaged(dir);

    h->plat.answers = {false};
    PressRecord(*h); // cancelled
    h->setEdit("5+");
    h->plat.answers = {true};
    PressRecord(*h); // refused by the commit
    EXPECT_EQ(h->errors(), 1);
    EXPECT_TRUE(h->plat.told.empty());
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
    EXPECT_EQ(ReadBytes(dir.stateFile()), damaged);

    h->clearLog();
    h->setEdit("5");
    h->plat.answers = {true};
    PressRecord(*h);
    EXPECT_EQ(h->plat.told, std::vector<std::string>{keptNotice(dir.sub(KeptFile))});
    EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), damaged);
}

// When the damaged file cannot be moved aside it is not replaced either: the
// error sounds, a notice says why, the line stored and the step down stand,
// and the next Record tries again.
TEST(KeepAside, AFileThatCannotBeKeptIsNotReplaced) {
    TempDir dir;
    const std::string damaged = Crlf({"5", "0", "0", "12*3", "thirty-six", "36"});
    WriteBytes(dir.stateFile(), damaged);
    for (int attempt = 1; attempt <= 100; ++attempt)
        WriteBytes(KeptName(dir.stateFile(), KeptAs::Damaged, "20000101-000000", attempt), "taken");
    auto h = startOnDamaged(dir);
    h->setEdit("7");
    PressRecord(*h);
    EXPECT_EQ(h->errors(), 1);
    EXPECT_EQ(h->plat.told, std::vector<std::string>{
                                "The tape could not be recorded: the file there could not be "
                                "read whole and could not be kept aside (File exists)\n" +
                                dir.stateFile()});
    EXPECT_EQ(h->plat.recorded, 0);
    EXPECT_EQ(ReadBytes(dir.stateFile()), damaged);
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(h->s.CurLine, 1);
    EXPECT_EQ(h->s.TapeExpr[0], "7");
    EXPECT_TRUE(h->s.fileNotReadWhole);

    fs::remove(dir.sub(KeptFile));
    h->clearLog();
    PressRecord(*h);
    EXPECT_EQ(h->errors(), 0);
    EXPECT_EQ(h->plat.told, std::vector<std::string>{keptNotice(dir.sub(KeptFile))});
    EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), damaged);
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "0", "0", "7", "7", "7"}));
}

// The file is kept before the save is tried, so a save that then fails
// still leaves every byte of it under its new name, and both are told.
TEST(KeepAside, KeptEvenWhenTheSaveThenFails) {
    TempDir dir;
    const std::string damaged = Crlf({"5", "0", "0", "12*3", "thirty-six", "36"});
    WriteBytes(dir.stateFile(), damaged);
    auto h = startOnDamaged(dir);
    {
        FailingWrites failing;
        PressRecord(*h);
    }
    EXPECT_EQ(h->plat.told,
              (std::vector<std::string>{
                  "The tape could not be recorded: No space left on device\n" + dir.stateFile(),
                  keptNotice(dir.sub(KeptFile))}));
    EXPECT_EQ(h->plat.recorded, 0);
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{KeptFile});
    EXPECT_EQ(ReadBytes(dir.sub(KeptFile)), damaged);
}

// A damaged file that went away since the start is nothing to keep.
TEST(KeepAside, AFileGoneSinceTheStartIsNothingToKeep) {
    TempDir dir;
    WriteBytes(dir.stateFile(), Crlf({"5", "0", "0", "12*3", "thirty-six", "36"}));
    auto h = startOnDamaged(dir);
    fs::remove(dir.stateFile());
    PressRecord(*h);
    EXPECT_TRUE(h->plat.told.empty());
    EXPECT_EQ(h->errors(), 0);
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "0", "-1"}));
}

// Every failed save says why, with the path it could not write, after the
// error sound; the step down stands and the old file stays as it was.
TEST(KeepAside, AFailedRecordSaysWhy) {
    struct {
        const char* name;
        std::function<void(const TempDir&)> spoil;
        const char* reason;
    } rows[] = {
        {"the disk is full", [](const TempDir&) {}, "No space left on device"},
        {"the folder is gone", [](const TempDir& d) { fs::remove_all(d.str()); },
         "No such file or directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string original = ReadBytes(Fixtures + "/good/example.txt");
        WriteBytes(dir.stateFile(), original);
        auto h = StartIn(dir.str());
        row.spoil(dir);
        {
            std::unique_ptr<FailingWrites> failing;
            if (std::string(row.reason) == "No space left on device")
                failing = std::make_unique<FailingWrites>();
            PressRecord(*h);
        }
        EXPECT_EQ(h->plat.sounds, std::vector<std::string>{"err.wav"});
        EXPECT_EQ(h->plat.told,
                  std::vector<std::string>{"The tape could not be recorded: " +
                                           std::string(row.reason) + "\n" + dir.stateFile()});
        EXPECT_EQ(h->s.CurLine, 1);
        if (fs::is_regular_file(dir.stateFile())) {
            EXPECT_EQ(ReadBytes(dir.stateFile()), original);
            EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
        }
    }
}

// The data folder is made on the first Record; when it cannot be, the
// notice gives that reason rather than the missing folder's.
TEST(KeepAside, ADataFolderThatCannotBeMadeSaysWhy) {
    TempDir dir;
    WriteBytes(dir.sub("share"), "a file where the folder should go");
    std::string data = dir.sub("share/pennyrow");
    Harness h(DesktopLayout(dir.sub("program"), data));
    h.load();
    ASSERT_EQ(h.s.StatePath, data + "/Pennyr20.txt");
    h.clearLog();
    OnClick(h.s, Button::BtnRec);
    EXPECT_EQ(h.plat.sounds, std::vector<std::string>{"err.wav"});
    EXPECT_EQ(h.plat.told,
              std::vector<std::string>{"The tape could not be recorded: Not a directory\n" + data +
                                       "/Pennyr20.txt"});
}

} // namespace
