// The tape's folder, shared with others: nothing the program writes beside
// the tape goes through a link or over what it did not make, so that no file
// outside the folder changes whatever is planted there; the folder the
// program makes is its user's alone; and its lock, which anyone who can open
// the folder may hold, never holds up the window, while two Records at the
// same moment still never lose one.
#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "store/TapeLocation.h"
#include "tests/BuildPaths.h"
#include "tests/DriverProcess.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

bool mentions(const std::string& text, const std::string& what) {
    return text.find(what) != std::string::npos;
}

// Everything under a folder, each path with what it is and holds: its type,
// mode, owner, size, time and bytes, or where a link leads.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        struct stat st {};
        lstat(entry.path().c_str(), &st);
        std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " +
                           std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) +
                           "." + std::to_string(st.st_mtim.tv_nsec);
        if (S_ISLNK(st.st_mode))
            what += " -> " + fs::read_symlink(entry.path()).string();
        else if (S_ISREG(st.st_mode))
            what += " " + ReadBytes(entry.path());
        seen[entry.path().string()] = what;
    }
    return seen;
}

// Holds the folder's lock as another program would, until it goes.
class FolderHeld {
  public:
    explicit FolderHeld(const std::string& dir)
        : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        held_ = fd_ >= 0 && flock(fd_, LOCK_EX | LOCK_NB) == 0;
    }
    ~FolderHeld() { release(); }
    FolderHeld(const FolderHeld&) = delete;
    FolderHeld& operator=(const FolderHeld&) = delete;
    bool held() const { return held_; }
    void release() {
        if (fd_ >= 0)
            close(fd_);
        fd_ = -1;
    }

  private:
    int fd_;
    bool held_ = false;
};

// Waits, with a generous deadline, until the driver has taken every line
// sent to it.
bool tookAll(const DriverProcess& driver) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!driver.tookAllInput())
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return true;
}

// How often a process has given up the processor of its own accord (slept,
// waited for a lock, for input or for the disk), from the kernel.
long voluntarySwitches(pid_t pid) {
    const std::string status = ReadBytes("/proc/" + std::to_string(pid) + "/status");
    const std::string key = "voluntary_ctxt_switches:";
    const std::size_t at = status.find("\n" + key);
    return at == std::string::npos ? -1 : std::stol(status.substr(at + key.size() + 1));
}

// What can be planted in the place of a file beside the tape, each pointing
// outside the tape's folder where it points anywhere: into `out`, whose
// files anyone may write, so that a write through the link would land.
struct Plant {
    const char* name;
    std::function<void(const fs::path& out, const std::string& path)> make;
    // In the tape file's place, a file its owner may not write is one made
    // read-only on purpose, which Record never replaces.
    bool readOnly = false;
};
const Plant Plants[] = {
    {"a link to a file elsewhere",
     [](const fs::path& out, const std::string& p) { fs::create_symlink(out / "victim", p); }},
    {"a link to nothing yet",
     [](const fs::path& out, const std::string& p) { fs::create_symlink(out / "made", p); }},
    {"a link to a folder elsewhere",
     [](const fs::path& out, const std::string& p) { fs::create_symlink(out / "folder", p); }},
    {"a folder", [](const fs::path&, const std::string& p) { fs::create_directory(p); }},
    {"a pipe", [](const fs::path&, const std::string& p) { mkfifo(p.c_str(), 0666); }},
    {"a file nobody may read",
     [](const fs::path&, const std::string& p) {
         WriteBytes(p, "somebody's\n");
         chmod(p.c_str(), 0);
     },
     true},
};

// The files the program may make beside the tape, under the names the
// driver's stopped clock gives them.
const char* const Companions[] = {
    "Pennyr20.unrecorded.txt",
    "Pennyr20.damaged-20000101-000000.txt",
    "Pennyr20.replaced-20000101-000000.txt",
    "Pennyr20.unrecorded.damaged-20000101-000000.txt",
    "Pennyr20.unrecorded.kept-20000101-000000.txt",
};

// A session that makes each of those files: the tape file is damaged, so
// the first Record keeps it aside; the unrecorded changes beside it are
// damaged too, so the first change keeps them aside; another program
// records in between, so the second Record keeps its file. Gives whether
// the driver ended by itself.
bool runSession(const std::string& dir, const std::string& planted) {
    const std::string tape = dir + "/Pennyr20.txt";
    const std::string unrecorded = dir + "/Pennyr20.unrecorded.txt";
    if (planted != tape)
        WriteBytes(tape, Crlf({"5", "0", "1", "1", "1", "2", "2x"}));
    if (planted != unrecorded)
        WriteBytes(unrecorded, Crlf({"5", "0", "1", "1", "1", "3", "3x"}));
    DriverProcess driver(ScriptProgram, dir);
    if (!driver.running())
        return false;
    for (const char* line : {"type 5", "press 13", "click BtnRec"})
        driver.send(line);
    if (planted != tape)
        WriteBytes(tape, Crlf({"5", "0", "0", "9", "9", "9"}));
    for (const char* line : {"type 6", "press 13", "click BtnRec", "type 7", "click BtnRec"})
        driver.send(line);
    return driver.close() == 0;
}

// Nothing the program makes beside the tape is written through a link, into
// a folder or a pipe in its place, or over a file it did not make, so that
// no file outside the tape's folder changes, as the driver promises. In a
// folder others may write (as /tmp) even the tape file's own link is not
// followed, since anyone could have made it; in the user's own folder that
// link is the user's, followed on purpose, and left out here.
TEST(TapeFolder, NothingPlantedBesideTheTapeChangesAFileOutsideIt) {
    for (bool shared : {true, false}) {
        std::vector<std::string> names(std::begin(Companions), std::end(Companions));
        if (shared)
            names.insert(names.begin(), "Pennyr20.txt");
        for (const std::string& name : names)
            for (const Plant& plant : Plants) {
                SCOPED_TRACE(std::string(shared ? "shared folder, " : "own folder, ") + name +
                             ": " + plant.name);
                TempDir root;
                const fs::path out = root.path() / "out";
                const std::string dir = root.sub("tape");
                fs::create_directories(out / "folder");
                WriteBytes(out / "victim", "another user's .bashrc\n");
                fs::permissions(out / "victim", fs::perms::all);
                fs::permissions(out, fs::perms::all);
                fs::create_directory(dir);
                fs::permissions(dir, shared ? fs::perms::all | fs::perms::sticky_bit
                                            : fs::perms::owner_all);
                plant.make(out, dir + "/" + name);
                const auto before = snapshot(out);

                EXPECT_TRUE(runSession(dir, dir + "/" + name));
                EXPECT_EQ(snapshot(out), before);
                // Whatever was planted is still there, where it was or, for
                // the tape file, kept aside under a name of its own.
                EXPECT_TRUE(fs::exists(fs::symlink_status(dir + "/" + name)) ||
                            name == "Pennyr20.txt");
                const bool recorded = !(plant.readOnly && name == "Pennyr20.txt");
                EXPECT_TRUE(!recorded || mentions(ReadBytes(dir + "/Pennyr20.txt"), "7\r\n7\r\n"))
                    << "the tape the session recorded last";
            }
    }
}

// Another user's link in the user's own folder is not followed either.
TEST(TapeFolder, AnotherUsersLinkToTheTapeIsNotFollowed) {
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make a link that is another user's";
    TempDir root;
    const fs::path out = root.path() / "out";
    fs::create_directory(out);
    WriteBytes(out / "victim", "another user's .bashrc\n");
    const std::string dir = root.sub("tape");
    fs::create_directory(dir);
    fs::create_symlink(out / "victim", dir + "/Pennyr20.txt");
    ASSERT_EQ(lchown((dir + "/Pennyr20.txt").c_str(), 65534, 65534), 0);
    const auto before = snapshot(out);
    auto h = StartIn(dir);
    ASSERT_EQ(h->plat.told.size(), 1u);
    EXPECT_TRUE(mentions(h->plat.told[0], "it is a symbolic link, which is not followed"))
        << h->plat.told[0];
    EXPECT_EQ(h->s.LastLine, -1);
    h->type("12*3");
    PressRecord(*h);
    EXPECT_EQ(snapshot(out), before);
    EXPECT_FALSE(fs::is_symlink(dir + "/Pennyr20.txt"));
    EXPECT_TRUE(fs::is_symlink(dir + "/Pennyr20.damaged-20000101-000000.txt")) << "kept aside";
}

// The user's data folder, made by the first write, is theirs alone; one
// that is there already keeps its own mode.
TEST(TapeFolder, TheDataFolderMadeIsTheUsersAlone) {
    for (bool record : {true, false}) {
        SCOPED_TRACE(record ? "made by a Record" : "made by the unrecorded tape");
        TempDir dir;
        const TapeLocation where = DesktopLayout(dir.sub("program"), dir.sub("data/pennyrow"));
        ASSERT_TRUE(where.makeFolder);
        Harness h(where);
        h.load();
        h.type("1");
        if (record)
            PressRecord(h);
        else
            OnKeyPress(h.s, Chr::Enter);
        for (const char* made : {"data", "data/pennyrow"}) {
            struct stat st {};
            ASSERT_EQ(stat(dir.sub(made).c_str(), &st), 0) << made;
            EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
        }
    }
    TempDir dir;
    fs::create_directories(dir.sub("data/pennyrow"));
    fs::permissions(dir.sub("data/pennyrow"), static_cast<fs::perms>(0755));
    Harness h(DesktopLayout(dir.sub("program"), dir.sub("data/pennyrow")));
    h.load();
    h.type("1");
    PressRecord(h);
    EXPECT_EQ(fs::status(dir.sub("data/pennyrow")).permissions(), static_cast<fs::perms>(0755));
}

// A Record that finds the folder held tries again later, and the window
// goes on meanwhile: what is typed in between is kept beside the tape, and
// the Record writes the tape as it stood when it was pressed. Held too
// long, it says so, and the tape stays in the window and beside it.
TEST(TapeFolder, ARecordWaitsForTheFolderWithoutHoldingUpTheWindow) {
    for (bool released : {true, false}) {
        SCOPED_TRACE(released ? "let go" : "held for good");
        TempDir dir;
        auto h = StartIn(dir.str());
        h->plat.holdTimers = true;
        FolderHeld other(dir.str());
        ASSERT_TRUE(other.held());
        h->type("12*3");
        PressRecord(*h);
        EXPECT_FALSE(fs::exists(dir.stateFile()));
        EXPECT_TRUE(h->plat.told.empty());
        h->type("5");
        OnKeyPress(h->s, Chr::Enter);
        EXPECT_EQ(ReadBytes(dir.sub("Pennyr20.unrecorded.txt")),
                  Crlf({"5", "1", "1", "12*3", "36", "5", "5", "41"}))
            << "kept beside the tape while the folder is held";
        if (released)
            h->plat.onTimer = [&other](int run) {
                if (run == 3)
                    other.release();
            };
        h->plat.runTimers();
        if (released) {
            EXPECT_EQ(h->plat.timerRuns, 3);
            EXPECT_TRUE(h->plat.told.empty());
            EXPECT_EQ(h->errors(), 0);
            EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "0", "12*3", "36", "36"}));
        } else {
            EXPECT_EQ(h->plat.timerRuns, 39) << "forty tries in all";
            ASSERT_EQ(h->plat.told.size(), 1u);
            EXPECT_TRUE(mentions(h->plat.told[0], "The tape could not be recorded: another "
                                                  "program kept the tape's folder locked"))
                << h->plat.told[0];
            EXPECT_EQ(h->errors(), 1);
            EXPECT_FALSE(fs::exists(dir.stateFile()));
        }
        EXPECT_EQ(h->s.LastLine, 1) << "the tape stays in the window";
        EXPECT_TRUE(fs::exists(dir.sub("Pennyr20.unrecorded.txt")));
    }
}

// Enters while another program holds the folder: each goes through and is
// kept beside the tape without waiting for the folder, which stays held
// throughout. A wait for it would show as the driver giving up the
// processor again and again, as a polling wait does.
TEST(TapeFolder, EntersDoNotWaitForAFolderSomeoneElseHolds) {
    TempDir dir;
    DriverProcess driver(ScriptProgram, dir.str());
    ASSERT_TRUE(driver.running());
    FolderHeld other(dir.str());
    ASSERT_TRUE(other.held());
    const long before = voluntarySwitches(driver.pid());
    for (const char* digit : {"1", "2", "3", "4", "5"}) {
        driver.send(std::string("type ") + digit);
        driver.send("press 13");
    }
    const long waits = voluntarySwitches(driver.pid()) - before;
    EXPECT_EQ(ReadBytes(dir.sub("Pennyr20.unrecorded.txt")),
              Crlf({"5", "1", "4", "1", "1", "2", "2", "3", "3", "4", "4", "5", "5", "15"}));
    // Two a line: the driver waits for each line sent, and for nothing else.
    EXPECT_LT(waits, 100) << "the driver waited " << waits << " times in ten lines";
}

// Two drivers record at the same moment while a third program holds the
// folder: both wait, and once it is let go the second Record finds the
// first's file, keeps it aside and says so. Neither line is lost. Should a
// stalled machine keep one from the folder past its two seconds, it says
// so, and the round is made again.
TEST(TapeFolder, TwoRecordsAtOnceWithTheFolderHeldLoseNoLine) {
    for (int round = 1;; ++round) {
        TempDir dir;
        DriverProcess a(ScriptProgram, dir.str());
        DriverProcess b(ScriptProgram, dir.str());
        ASSERT_TRUE(a.running() && b.running());
        a.send("type 111");
        b.send("type 222");
        FolderHeld other(dir.str());
        ASSERT_TRUE(other.held());
        a.post("click BtnRec");
        b.post("click BtnRec");
        ASSERT_TRUE(tookAll(a) && tookAll(b));
        other.release();
        const std::string fromA = a.reply(), fromB = b.reply();
        const bool gaveUp = mentions(fromA + fromB, "kept the tape's folder locked");
        if (gaveUp && round < 10)
            continue;
        if (gaveUp)
            GTEST_SKIP() << "the machine kept a driver from the folder in ten rounds";
        const bool aKept = mentions(fromA, "changed by another window or program");
        const bool bKept = mentions(fromB, "changed by another window or program");
        EXPECT_NE(aKept, bKept) << "the second Record keeps the first's file: " << fromA << "\n"
                                << fromB;
        const std::string kept = ReadBytes(dir.sub("Pennyr20.replaced-20000101-000000.txt"));
        const std::string tape = ReadBytes(dir.stateFile());
        EXPECT_TRUE(mentions(tape + kept, "111\r\n") && mentions(tape + kept, "222\r\n"))
            << "tape:\n"
            << tape << "kept:\n"
            << kept;
        EXPECT_TRUE(mentions(tape, aKept ? "111\r\n" : "222\r\n")) << "the second is recorded";
        break;
    }
}

// Two drivers that record in turn, as fast as they can, forty-five times
// each: every Record keeps what the other wrote, so each line either
// recorded is in the tape file or in a file kept beside it.
TEST(TapeFolder, RecordsRacingLoseNoRecordedTape) {
    TempDir dir;
    DriverProcess a(ScriptProgram, dir.str());
    DriverProcess b(ScriptProgram, dir.str());
    ASSERT_TRUE(a.running() && b.running());
    std::set<std::string> recorded;
    for (int i = 0; i < 45; ++i) {
        const std::string lineA = std::to_string(1000 + i), lineB = std::to_string(2000 + i);
        a.post("type " + lineA);
        b.post("type " + lineB);
        a.post("click BtnRec");
        b.post("click BtnRec");
        a.reply(), b.reply();
        const std::string fromA = a.reply(), fromB = b.reply();
        if (!mentions(fromA, "could not be recorded"))
            recorded.insert(lineA);
        if (!mentions(fromB, "could not be recorded"))
            recorded.insert(lineB);
    }
    std::string everything;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename() != "Pennyr20.unrecorded.txt")
            everything += ReadBytes(entry.path());
    EXPECT_GT(recorded.size(), 45u);
    for (const std::string& line : recorded)
        EXPECT_TRUE(mentions(everything, "\r\n" + line + "\r\n" + line + "\r\n"))
            << line << " lost";
}

} // namespace
