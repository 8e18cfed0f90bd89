// Record never silently undoes what someone else wrote: a tape file that
// another window or an editor changed since this window read it is kept
// aside first, a read-only tape file is refused, an interrupted Record
// leaves the old tape or the new one and nothing the next Record leaves
// behind, and a Record whose file is in place says it was recorded.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "store/AtomicFile.h"
#include "store/KeepAside.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string Kept = "Pennyr20.replaced-20000101-000000.txt";
const std::string KeptAgain = "Pennyr20.replaced-20000101-000000-2.txt";

std::string replacedNotice(const std::string& keptPath) {
    return "The tape file was changed by another window or program since this window read it; "
           "that file was kept as\n" +
           keptPath;
}

// Types each line and Enter, then Records.
void typeAndRecord(Harness& h, std::initializer_list<const char*> lines) {
    for (const char* line : lines) {
        h.type(line);
        OnKeyPress(h.s, Chr::Enter);
    }
    PressRecord(h);
}

TEST(ReplacedFile, TwoWindowsOnOneTapeLoseNoLine) {
    TempDir dir;
    auto a = StartIn(dir.str());
    auto b = StartIn(dir.str());

    typeAndRecord(*a, {"100", "200"});
    EXPECT_TRUE(a->plat.told.empty());
    const std::string fromA = ReadBytes(dir.stateFile());
    EXPECT_EQ(fromA, Crlf({"5", "1", "1", "100", "100", "200", "200", "300"}));

    // The second window's Record keeps the first one's tape, and says so once.
    typeAndRecord(*b, {"7"});
    EXPECT_EQ(b->plat.told, std::vector<std::string>{replacedNotice(dir.sub(Kept))});
    EXPECT_EQ(b->errors(), 0);
    EXPECT_EQ(ReadBytes(dir.sub(Kept)), fromA);
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "0", "7", "7", "7"}));

    // Its next Record finds its own file and just replaces it.
    b->clearLog();
    typeAndRecord(*b, {"8"});
    EXPECT_TRUE(b->plat.told.empty());
    EXPECT_EQ(Listing(dir.str()), (std::set<std::string>{"Pennyr20.txt", Kept}));

    // The first window in turn keeps the second one's, under the next name.
    const std::string fromB = ReadBytes(dir.stateFile());
    a->clearLog();
    PressRecord(*a);
    EXPECT_EQ(a->plat.told, std::vector<std::string>{replacedNotice(dir.sub(KeptAgain))});
    EXPECT_EQ(ReadBytes(dir.sub(KeptAgain)), fromB);
    EXPECT_EQ(ReadBytes(dir.sub(Kept)), fromA);
    EXPECT_EQ(ReadBytes(dir.stateFile()), fromA);
}

// Whatever changed the file since the start, it is kept whole before the
// tape is written; a file that is only gone, or is what this window last
// wrote, is simply replaced.
TEST(ReplacedFile, AFileChangedSinceTheStartIsKept) {
    const std::string loaded = Crlf({"5", "1", "0", "12+3", "15", "15"});
    struct {
        const char* name;
        bool startWithFile;
        std::function<void(const TempDir&)> change;
        bool kept;
    } rows[] = {
        {"an editor changed the tax", true,
         [](const TempDir& d) {
             WriteBytes(d.stateFile(), Crlf({"8.25", "1", "0", "12+3", "15", "15"}));
         },
         true},
        {"an editor changed a value", true,
         [](const TempDir& d) {
             WriteBytes(d.stateFile(), Crlf({"5", "1", "0", "12+3", "16", "16"}));
         },
         true},
        {"the file was cut short", true,
         [](const TempDir& d) {
             WriteBytes(d.stateFile(), Crlf({"5", "1"}));
         },
         true},
        {"another window wrote the first file", false,
         [](const TempDir& d) {
             WriteBytes(d.stateFile(), Crlf({"5", "1", "-1"}));
         },
         true},
        {"a folder took the file's place", true,
         [](const TempDir& d) {
             fs::remove(d.stateFile());
             fs::create_directory(d.stateFile());
             WriteBytes(d.stateFile() + "/x", "x");
         },
         true},
        {"the same bytes written again", true,
         [&loaded](const TempDir& d) { WriteBytes(d.stateFile(), loaded); }, false},
        {"the file was removed", true, [](const TempDir& d) { fs::remove(d.stateFile()); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        if (row.startWithFile)
            WriteBytes(dir.stateFile(), loaded);
        auto h = StartIn(dir.str());
        row.change(dir);
        const bool wasFolder = fs::is_directory(dir.stateFile());
        const std::string changed = ReadBytes(dir.stateFile());
        h->clearLog();
        h->moveTo(h->s.LastLine + 1, 0);
        typeAndRecord(*h, {"4"});
        EXPECT_EQ(h->errors(), 0);
        if (row.kept) {
            EXPECT_EQ(h->plat.told, std::vector<std::string>{replacedNotice(dir.sub(Kept))});
            EXPECT_EQ(Listing(dir.str()), (std::set<std::string>{"Pennyr20.txt", Kept}));
            if (wasFolder)
                EXPECT_EQ(ReadBytes(dir.sub(Kept) + "/x"), "x");
            else
                EXPECT_EQ(ReadBytes(dir.sub(Kept)), changed);
        } else {
            EXPECT_TRUE(h->plat.told.empty());
            EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
        }
        EXPECT_NE(ReadBytes(dir.stateFile()).find("4\r\n4\r\n"), std::string::npos);
    }
}

// A tape linked in from a synced folder stays linked: the changed file is
// kept beside the one the link leads to, and the tape is written there.
TEST(ReplacedFile, ALinkedTapeKeepsItsLink) {
    TempDir dir;
    fs::create_directory(dir.sub("sync"));
    WriteBytes(dir.sub("sync/tape.txt"), Crlf({"5", "1", "-1"}));
    fs::create_symlink("sync/tape.txt", dir.stateFile());
    auto h = StartIn(dir.str());
    const std::string edited = Crlf({"7", "1", "-1"});
    WriteBytes(dir.sub("sync/tape.txt"), edited);
    typeAndRecord(*h, {"9"});
    const std::string keptThere = dir.sub("sync/tape.replaced-20000101-000000.txt");
    EXPECT_EQ(h->plat.told, std::vector<std::string>{replacedNotice(keptThere)});
    EXPECT_EQ(ReadBytes(keptThere), edited);
    EXPECT_TRUE(fs::is_symlink(dir.stateFile()));
    EXPECT_NE(ReadBytes(dir.sub("sync/tape.txt")).find("9\r\n9\r\n"), std::string::npos);
}

// When the changed file cannot be kept it is not replaced: the error sounds,
// the notice says why, and nothing on disk moves.
TEST(ReplacedFile, AChangedFileThatCannotBeKeptIsNotReplaced) {
    TempDir dir;
    WriteBytes(dir.stateFile(), Crlf({"5", "1", "-1"}));
    auto h = StartIn(dir.str());
    const std::string edited = Crlf({"6", "1", "-1"});
    WriteBytes(dir.stateFile(), edited);
    for (int attempt = 1; attempt <= 100; ++attempt)
        WriteBytes(KeptName(dir.stateFile(), KeptAs::Replaced, "20000101-000000", attempt), "x");
    typeAndRecord(*h, {"9"});
    EXPECT_EQ(h->errors(), 1);
    EXPECT_EQ(h->plat.told,
              std::vector<std::string>{"The tape could not be recorded: the file there was changed "
                                       "by another window or program and could not be kept aside "
                                       "(File exists)\n" +
                                       dir.stateFile()});
    EXPECT_EQ(ReadBytes(dir.stateFile()), edited);
    EXPECT_EQ(h->s.TapeExpr[0], "9");
}

// A tape file its owner cannot write stays exactly as it is, whoever runs
// the calculator: the superuser could write it, but the owner said no.
TEST(ReplacedFile, AReadOnlyTapeFileIsNotReplaced) {
    struct {
        const char* name;
        mode_t mode;
        bool refused;
        mode_t after;
    } rows[] = {
        {"read-only for all", 0444, true, 0444},
        {"read and run only", 0555, true, 0555},
        {"group and others only", 0066, true, 0066},
        {"usual permissions kept", 0640, false, 0640},
        {"private", 0600, false, 0600},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        const std::string original = Crlf({"5", "0", "0", "12", "12", "12"});
        WriteBytes(dir.stateFile(), original);
        ASSERT_EQ(chmod(dir.stateFile().c_str(), row.mode), 0);
        if (geteuid() != 0 && (row.mode & S_IRUSR) == 0)
            continue; // unreadable to its owner: the keep-aside tests cover it
        auto h = StartIn(dir.str());
        h->clearLog();
        h->moveTo(1, 0);
        typeAndRecord(*h, {"3"});
        if (row.refused) {
            EXPECT_EQ(h->plat.sounds, std::vector<std::string>{"err.wav"});
            EXPECT_EQ(h->plat.told,
                      std::vector<std::string>{
                          "The tape could not be recorded: the tape file is read-only\n" +
                          dir.stateFile()});
            EXPECT_EQ(ReadBytes(dir.stateFile()), original);
            EXPECT_EQ(h->s.LastLine, 1) << "the line stored stands";
        } else {
            EXPECT_EQ(h->errors(), 0);
            EXPECT_TRUE(h->plat.told.empty());
            EXPECT_NE(ReadBytes(dir.stateFile()), original);
        }
        struct stat st {};
        ASSERT_EQ(stat(dir.stateFile().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, row.after);
        // What the refused Record could not write is kept as unrecorded work.
        std::set<std::string> left{"Pennyr20.txt"};
        if (row.refused)
            left.insert("Pennyr20.unrecorded.txt");
        EXPECT_EQ(Listing(dir.str()), left);
    }
}

int failFolderSync(ReplaceStep step) {
    return step == ReplaceStep::FolderSync ? EIO : 0;
}

// Once the new file has taken the old one's place the tape is recorded,
// whatever the folder's sync says afterwards.
TEST(ReplacedFile, ATapeInPlaceIsRecordedThoughTheFolderSyncFails) {
    TempDir dir;
    auto h = StartIn(dir.str());
    StoreStepCall = failFolderSync;
    typeAndRecord(*h, {"42"});
    StoreStepCall = [](ReplaceStep) { return 0; };
    EXPECT_EQ(h->errors(), 0);
    EXPECT_TRUE(h->plat.told.empty());
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "0", "42", "42", "42"}));
    // And the window knows the file as its own: the next Record keeps nothing.
    typeAndRecord(*h, {"1"});
    EXPECT_TRUE(h->plat.told.empty());
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
}

ReplaceStep stopAt = ReplaceStep::Begin;

int stopHere(ReplaceStep step) {
    if (step == stopAt)
        _exit(0);
    return 0;
}

// A Record killed at any step leaves the tape recorded before it or the new
// one, never a mix, and whatever it left beside the file the next Record
// clears away.
TEST(ReplacedFile, ARecordStoppedAtAnyStepLeavesOneTapeAndNothingStray) {
    const std::string before = Crlf({"5", "0", "0", "1", "1", "1"});
    const std::string after = Crlf({"5", "0", "1", "1", "1", "2", "2", "3"});
    const struct {
        const char* name;
        ReplaceStep step;
        bool newTape;
    } rows[] = {
        {"before the temporary file exists", ReplaceStep::Begin, false},
        {"after its write", ReplaceStep::Written, false},
        {"after its sync", ReplaceStep::Synced, false},
        {"after the rename", ReplaceStep::Renamed, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        WriteBytes(dir.stateFile(), before);
        auto h = StartIn(dir.str());
        h->moveTo(1, 0);
        h->type("2");
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            stopAt = row.step;
            StoreStepCall = stopHere;
            PressRecord(*h);
            _exit(1); // the step was never reached
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(ReadBytes(dir.stateFile()), row.newTape ? after : before);
        const bool leftSomething = Listing(dir.str()).size() > 1;
        EXPECT_EQ(leftSomething,
                  row.step == ReplaceStep::Written || row.step == ReplaceStep::Synced);

        // The window that went on records the same tape; a killed window's
        // tape file, when new, is one it did not write, so it is kept.
        PressRecord(*h);
        std::set<std::string> left = Listing(dir.str());
        left.erase(Kept);
        EXPECT_EQ(left, std::set<std::string>{"Pennyr20.txt"});
        EXPECT_EQ(ReadBytes(dir.stateFile()), after);
    }
}

TEST(ReplacedFile, OnlyTheRecordsOwnLeftoversAreRemoved) {
    TempDir dir;
    auto h = StartIn(dir.str());
    const std::set<std::string> leftovers = {"Pennyr20.txt.a1B2c3", "Pennyr20.txt.ZZZZZZ",
                                             "Pennyr20.unrecorded.txt.Q9w8E7"};
    const std::set<std::string> others = {"Pennyr20.txt.a1B2c",  "Pennyr20.txt.a1B2c34",
                                          "Pennyr20.txt.a1-2c3", "Pennyr20.txt.bak",
                                          "Other.txt.a1B2c3",    "notes.txt"};
    for (const auto& name : leftovers)
        WriteBytes(dir.sub(name), "half a tape");
    for (const auto& name : others)
        WriteBytes(dir.sub(name), "mine");
    fs::create_directory(dir.sub("Pennyr20.txt.Folder"));
    typeAndRecord(*h, {"5"});
    std::set<std::string> expected = others;
    expected.insert({"Pennyr20.txt", "Pennyr20.txt.Folder"});
    EXPECT_EQ(Listing(dir.str()), expected);
}

// While another Record of the same folder is under way it holds the folder,
// and its temporary file is live: nothing removes it, though the unrecorded
// tape is still written; the Record waits and goes through once the folder
// is let go, and only then clears what is left.
TEST(ReplacedFile, ATemporaryFileOfARecordUnderWayIsLeftAlone) {
    TempDir dir;
    auto h = StartIn(dir.str());
    h->plat.holdTimers = true;
    WriteBytes(dir.sub("Pennyr20.txt.Live01"), "being written");
    int folder = open(dir.str().c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    typeAndRecord(*h, {"5"});
    EXPECT_EQ(Listing(dir.str()),
              (std::set<std::string>{"Pennyr20.txt.Live01", "Pennyr20.unrecorded.txt"}));
    close(folder);
    h->plat.runTimers();
    EXPECT_EQ(h->errors(), 0);
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
}

} // namespace
