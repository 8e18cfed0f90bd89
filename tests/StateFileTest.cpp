/*
 * Starts the calculator on state files in temporary folders, presses Record and Clear, and
 * compares the bytes on disk, the tape in memory and what the recording platform drew, asked and
 * sounded. A state file holds, line by line, the tax percent, the confirm mode, the index of the
 * last tape line, an expression and a value for each line, and the total; an empty tape has index
 * -1 and no total. Most tests are tables whose rows each get a fresh folder. Some tests change
 * state shared by the whole process (the read call, the umask, failing writes), which has to be
 * put back before the next test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "commands/Record.h"
#include "store/AtomicFile.h"
#include "store/StateFile.h"
#include "store/TaxRate.h"
#include "tests/BuildPaths.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string Fixtures = TestDataDir;

// The bytes go in before StartIn because the start is what loads them; writing them later would
// test a start without a file.
std::unique_ptr<Harness> startWithFile(const TempDir& dir, const std::string& bytes) {
    WriteBytes(dir.stateFile(), bytes);
    return StartIn(dir.str());
}

// The multiplier the tax line writes, from the percent in memory.
std::string taxRate(const State& s) {
    return TaxRateFromPercent(s.TaxPercent);
}

bool printable(const std::string& text) {
    // Where char is signed, bytes from 0x80 up are negative and fail the first comparison; where
    // it is unsigned they fail the second. An empty text passes, which an empty confirm mode
    // relies on.
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            return false;
    return true;
}

// Whatever a state file held, the calculator it starts must be one the rest
// of the program can work on: a tape within its bounds, short printable
// expressions, blank lines worth nothing, line 0 current at the top, and a
// view drawn from that tape.
void ExpectSoundStart(Harness& h, const std::string& name) {
    // Several tests call this in a loop or more than once, so the name is attached to each failure
    // inside.
    SCOPED_TRACE(name);
    const State& s = h.s;
    // These two are ASSERTs because the loops below index the tape by LastLine: -1 is an empty
    // tape and 99 the last of 100 lines. A failed ASSERT leaves this function only; the calling
    // test goes on.
    ASSERT_GE(s.LastLine, -1);
    ASSERT_LE(s.LastLine, 99);
    EXPECT_EQ(s.CurLine, 0);
    EXPECT_EQ(s.TopLine, 0);
    EXPECT_GE(s.CurLen, 0);
    EXPECT_LE(s.CurLen, 20);
    EXPECT_GE(s.CurPos, 0);
    EXPECT_LE(s.CurPos, s.CurLen);
    // A line of 20 characters has no place after its end for the cursor, so CurPos stops at 19, on
    // the last character. Shorter lines allow CurPos equal to CurLen.
    EXPECT_LE(s.CurPos, 19);
    for (int i = 0; i <= s.LastLine; ++i) {
        const std::string& expr = s.TapeExpr[i];
        EXPECT_GE(expr.size(), 1u) << "line " << i;
        EXPECT_LE(expr.size(), 20u) << "line " << i;
        EXPECT_TRUE(printable(expr)) << "line " << i;
        // Leading spaces are not read back, except from a line of spaces alone.
        bool spacesOnly = expr.find_first_not_of(' ') == std::string::npos;
        EXPECT_TRUE(spacesOnly || expr.front() != ' ') << "line " << i;
        // Just the exact text 0 is tied to its value. For other lines the value is taken from the
        // file as it stands and may disagree with the expression, as the line "1 " worth -0.25
        // does in HandEditedSpacingIsAccepted.
        if (expr == "0") {
            EXPECT_EQ(s.TapeValue[i], 0) << "line " << i;
        }
        // The limit holds for one line's value. The total is left unchecked on purpose, since
        // several lines may add up beyond it.
        EXPECT_LE(s.TapeValue[i], MaxFileAmount) << "line " << i;
        EXPECT_GE(s.TapeValue[i], -MaxFileAmount) << "line " << i;
    }
    // After a start on an empty tape the total window holds an empty text, while after a Clear it
    // holds BlankAnswer. The tests tell the two apart.
    if (s.LastLine < 0) {
        EXPECT_EQ(s.GrandTotal, 0);
        EXPECT_EQ(s.EditText, "");
        EXPECT_EQ(h.plat.eqaWin[0], " ==");
        EXPECT_EQ(h.plat.ansWin[0], BlankAnswer);
        EXPECT_EQ(h.plat.totalWin, "");
    } else {
        EXPECT_EQ(s.EditText, s.TapeExpr[0]);
        EXPECT_EQ(h.plat.totalWin, FormatAmount(s.GrandTotal));
    }
    // TopLine is 0, so row r shows line r. The limit of 21 is the leading space plus 20
    // characters. Row 0 is the current line and carries the == mark, as in " 12+3==", so its text
    // is left out of the comparisons below.
    for (int r = 0; r < 7; ++r) {
        EXPECT_LE(h.plat.eqaWin[r].size(), 21u) << "row " << r;
        if (r > 0 && r > s.LastLine) {
            EXPECT_EQ(h.plat.eqaWin[r], "") << "row " << r;
        }
        if (r > 0 && r <= s.LastLine) {
            EXPECT_EQ(h.plat.eqaWin[r], " " + s.TapeExpr[r]) << "row " << r;
        }
    }
    // Flags hold 0 for false and -1 for true; 1 would be a wrong value here, even though it tests
    // as true.
    for (Flag f : {s.ErrFlag, s.Speaking, s.SubMode, s.StopSpeech})
        EXPECT_TRUE(f == 0 || f == -1);
    EXPECT_TRUE(ReadPercent(s.TaxPercent).has_value()) << s.TaxPercent;
    EXPECT_TRUE(printable(s.ConfirmMode.text()));
    EXPECT_EQ(s.WaveDir, h.where.waveDir + "/");
    EXPECT_EQ(s.StatePath, h.where.statePath);
}

// Without a file the percent is 5, which gives the rate .05, and the mode is 1, which asks before
// Clear but not before Record. That is why the Record below asks nothing.
TEST(StateFile, StartWithoutAFileAndRecordTheEmptyTape) {
    TempDir dir;
    auto h = StartIn(dir.str());
    ExpectSoundStart(*h, "no file");
    EXPECT_EQ(taxRate(h->s), ".05");
    EXPECT_EQ(h->s.ConfirmMode.text(), "1");
    EXPECT_EQ(h->plat.totalWin, "");

    // Drops what the start drew and asked, so the checks that follow see the Record alone.
    h->clearLog();
    PressRecord(*h);
    EXPECT_TRUE(h->plat.asked.empty());
    EXPECT_TRUE(h->plat.drawn.empty());
    EXPECT_EQ(h->errors(), 0);
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "-1"}));
    // Also shows that the save leaves no temporary file behind in the folder.
    EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
    EXPECT_EQ(h->plat.recorded, 1);

    auto again = StartIn(dir.str());
    ExpectSoundStart(*again, "recorded empty tape");
    EXPECT_EQ(again->s.LastLine, -1);
    EXPECT_EQ(again->plat.totalWin, "");
}

TEST(StateFile, RecordOfATypedLineStoresItAndWritesSixLines) {
    TempDir dir;
    auto h = StartIn(dir.str());
    h->setEdit("12*3");
    PressRecord(*h);
    EXPECT_EQ(h->errors(), 0);
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(h->s.CurLine, 1);
    EXPECT_EQ(h->plat.eqaWin[0], " 12*3");
    EXPECT_EQ(h->plat.eqaWin[1], " ==");
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "0", "12*3", "36", "36"}));
    EXPECT_EQ(h->plat.recorded, 1);
}

TEST(StateFile, GoodFilesReadBackByteForByte) {
    // A whole amount is shown with three spaces in the place of the point and two decimals, so 3
    // reads "3   " where 46.5 reads "46.50".
    struct {
        const char* file;
        int lastLine;
        const char* total;
    } rows[] = {
        {"example.txt", 2, "46.50"},        {"four-decimals.txt", 3, "-15.59"},
        {"total-differs.txt", 1, "999   "}, {"empty-mode.txt", 0, "3   "},
        {"spaces-line.txt", 2, "7   "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        TempDir dir;
        std::string original = ReadBytes(Fixtures + "/good/" + row.file);
        ASSERT_FALSE(original.empty());
        auto h = startWithFile(dir, original);
        ExpectSoundStart(*h, row.file);
        EXPECT_EQ(h->s.LastLine, row.lastLine);
        EXPECT_EQ(h->plat.totalWin, row.total);
        EXPECT_FALSE(h->s.fileNotReadWhole);

        // Record on the unchanged line 0 stores nothing new, so the file
        // written must be the file read.
        h->plat.answers = {true};
        PressRecord(*h);
        EXPECT_EQ(h->errors(), 0);
        EXPECT_EQ(h->s.CurLine, 1);
        EXPECT_EQ(ReadBytes(dir.stateFile()), original);
    }
}

TEST(StateFile, FullTapeLoadsAndReadsBack) {
    std::string file = Crlf({"5", "0", "99"});
    for (int i = 0; i < 100; ++i)
        file += Crlf({std::to_string(i + 1) + "*1", std::to_string(i + 1)});
    file += Crlf({"5050"});
    TempDir dir;
    auto h = startWithFile(dir, file);
    ExpectSoundStart(*h, "full tape");
    EXPECT_EQ(h->s.LastLine, 99);
    EXPECT_EQ(h->s.TapeExpr[99], "100*1");
    EXPECT_EQ(h->plat.totalWin, "5050   ");
    PressRecord(*h);
    EXPECT_EQ(ReadBytes(dir.stateFile()), file);
}

TEST(StateFile, TaxPercentLoadsAsARateAndRecordsBackAsRead) {
    // Spaces around the number are dropped and the number is written back in its shortest form: "
    // 7.90 " gives the rate .079 and is recorded as 7.9. Text that is no plain decimal number,
    // such as 1e2, 7,5 or 12.5%, falls back to 5. A negative rate keeps the zero before its point
    // (-0.05), a positive one does not (.05).
    struct {
        const char* line1;
        const char* taxRate;
        const char* recorded;
    } rows[] = {
        {"5", ".05", "5"},      {"8.25", ".0825", "8.25"},
        {"0.5", ".005", "0.5"}, {"0", "0", "0"},
        {"100", "1", "100"},    {"150", "1.5", "150"},
        {"-5", "-0.05", "-5"},  {" 7.90 ", ".079", "7.9"},
        {".5", ".005", "0.5"},  {"007.250", ".0725", "7.25"},
        {"-0", "0", "0"},       {"12.5%", ".05", "5"},
        {"1e2", ".05", "5"},    {"7,5", ".05", "5"},
        {"", ".05", "5"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("line 1 '") + row.line1 + "'");
        TempDir dir;
        // Mode 0 keeps Record from asking, and the empty tape leaves the percent as the one thing
        // that can change in the file.
        auto h = startWithFile(dir, Crlf({row.line1, "0", "-1"}));
        EXPECT_EQ(taxRate(h->s), row.taxRate);
        PressRecord(*h);
        EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({row.recorded, "0", "-1"}));
    }
}

// The percent read from the file is what the tax line multiplies by, in
// the multiplier's own form.
TEST(StateFile, TaxPercentReadIsTheTaxLinesRate) {
    struct {
        const char* line1;
        const char* taxLine;
    } rows[] = {
        {"8.25", "200*.0825"}, {"150", "200*1.5"},   {"0", "200*0"},
        {"x", "200*.05"},      {"17.5", "200*.175"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("line 1 '") + row.line1 + "'");
        TempDir dir;
        // The stored line, its value and the total are all 200, so the expected tax line starts
        // with 200 whichever of them the button takes.
        auto h = startWithFile(dir, Crlf({row.line1, "0", "0", "200", "200", "200"}));
        h->moveTo(1, 0);
        OnClick(h->s, Button::BtnTax);
        EXPECT_EQ(h->errors(), 0);
        ASSERT_EQ(h->s.LastLine, 1);
        EXPECT_EQ(h->s.TapeExpr[1], row.taxLine);
    }
}

// The rate must not drift across starts: 7.9 percent stays '7.9' in the file
// and '.079' in memory however often it is loaded and recorded.
TEST(StateFile, EveryTwoDecimalPercentSurvivesLoadAndRecord) {
    // Ten thousand Records, each synced to disk: in memory where the machine
    // has a memory file system, so the loop does not wait on the disk.
    std::error_code ec;
    // The error code overload answers false instead of throwing where the folder cannot be looked
    // up, and the usual temporary folder is used then.
    TempDir dir(fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm")
                                                 : fs::temp_directory_path());
    // k counts hundredths of a percent, so the loop runs from 0 to 99.99.
    for (int k = 0; k <= 9999; ++k) {
        std::string percent = std::to_string(k / 100);
        if (k % 100 != 0) {
            // Adding 100 keeps the leading zero of the two decimals: 705 gives 105, then "05", and
            // the percent 7.05. A trailing zero is dropped to match the form Record writes: 790
            // gives "90", then "9", and 7.9.
            std::string cents = std::to_string(100 + k % 100).substr(1);
            if (cents.back() == '0')
                cents.pop_back();
            percent += "." + cents;
        }
        std::string file = Crlf({percent, "0", "-1"});
        auto first = startWithFile(dir, file);
        PressRecord(*first);
        ASSERT_EQ(ReadBytes(dir.stateFile()), file) << percent;
        // This start reads what the first Record wrote, not the text built above, so a change of
        // form between load and save would show up as a different rate.
        auto second = StartIn(dir.str());
        ASSERT_EQ(taxRate(second->s), taxRate(first->s)) << percent;
        double rate = std::strtod(taxRate(first->s).c_str(), nullptr);
        // The tolerance is relative, one millionth of the rate. For k = 0 it is zero, so the rate
        // must then be exactly 0.
        ASSERT_NEAR(rate, k / 10000.0, 1e-6 * k / 10000.0)
            << percent << " gave " << taxRate(first->s);
    }
}

TEST(StateFile, ConfirmModeDecidesWhichCommandAsks) {
    // The exact texts 0, 1 and 2 each leave out at least one question. Everything else asks before
    // both commands, including near misses such as "1 " and "01".
    struct {
        const char* mode;
        bool asksClear;
        bool asksRecord;
    } rows[] = {
        {"0", false, false}, {"1", true, false}, {"2", false, true}, {"3", true, true},
        {"", true, true},    {"1 ", true, true}, {"01", true, true}, {"no", true, true},
    };
    for (const auto& row : rows) {
        for (bool recordCommand : {false, true}) {
            for (bool ok : {true, false}) {
                SCOPED_TRACE(std::string("mode '") + row.mode + "' " +
                             (recordCommand ? "Record" : "Clear") + (ok ? " OK" : " Cancel"));
                TempDir dir;
                // Nothing is loaded here: the mode is set directly from its text, so this test
                // covers the decision and not the reading of the file.
                Harness h(dir.str());
                h.s.ConfirmMode = Confirmation::FromText(row.mode);
                h.setTape({{"5", "5"}});
                // The cursor stands on the empty new line under one stored line. Clear then has
                // something to clear, and Record has no typed text that could be refused.
                h.moveTo(1, 0);
                h.plat.answers = {ok};
                bool asks = recordCommand ? row.asksRecord : row.asksClear;
                if (recordCommand)
                    PressRecord(h);
                else
                    PressClear(h);
                std::vector<std::string> asked;
                if (asks)
                    asked.push_back(recordCommand ? "Record screen ?" : "Clear screen ?");
                EXPECT_EQ(h.plat.asked, asked);
                // Whether the command ran is judged by its effect. The folder is fresh, so a state
                // file in it can only come from this Record, and a last line of -1 from this
                // Clear.
                bool acted = recordCommand ? fs::exists(dir.stateFile()) : h.s.LastLine == -1;
                // A Cancel counts only when the question was put. In mode 0 the prepared Cancel is
                // not used and the command goes ahead.
                EXPECT_EQ(acted, ok || !asks);
                // A screen reader is told "Tape recorded" only for a tape written.
                EXPECT_EQ(h.plat.recorded, recordCommand && acted ? 1 : 0);
                if (!acted) {
                    EXPECT_TRUE(h.plat.drawn.empty());
                    EXPECT_EQ(h.s.LastLine, 0);
                    EXPECT_EQ(h.s.CurLine, 1);
                }
            }
        }
    }
}

// The setting is read into its kind once, at the start; whatever text the
// file held, Record writes it back as it was.
TEST(StateFile, ConfirmModeIsReadOnceAndRecordedAsRead) {
    // A space after the mode is part of the text, so "2 " is not 2 and asks before both. Record
    // must write that space back too, which the comparison of the whole file checks.
    struct {
        const char* line2;
        AskBefore asks;
    } rows[] = {
        {"0", AskBefore::Nothing}, {"1", AskBefore::Clear}, {"2", AskBefore::Record},
        {"x", AskBefore::Both},    {"", AskBefore::Both},   {"01", AskBefore::Both},
        {"2 ", AskBefore::Both},   {"3", AskBefore::Both},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("line 2 '") + row.line2 + "'");
        TempDir dir;
        const std::string file = Crlf({"5", row.line2, "0", "12*3", "36", "36"});
        auto h = startWithFile(dir, file);
        EXPECT_EQ(h->s.ConfirmMode.asks(), row.asks);
        // From the empty new line Record stores nothing and does not step down, so the tape it
        // writes is the tape it read. No answer is prepared for the modes that ask; the platform
        // must let the Record go through all the same.
        h->moveTo(1, 0);
        PressRecord(*h);
        EXPECT_EQ(h->plat.recorded, 1);
        EXPECT_EQ(ReadBytes(dir.stateFile()), file);
    }
}

TEST(StateFile, RecordOnLine99SoundsTheErrorAndWritesNothing) {
    struct {
        const char* name;
        int stored;
        const char* typed;
    } rows[] = {
        {"new line 99 with a line typed", 99, "5"},
        {"stored line 99 unchanged", 100, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        Harness h(dir.str());
        h.s.ConfirmMode = AskBefore::Record;
        std::vector<std::pair<std::string, std::string>> lines;
        for (int i = 0; i < row.stored; ++i)
            lines.push_back({"1", "1"});
        h.setTape(lines);
        h.moveTo(99, 93);
        if (row.typed)
            h.setEdit(row.typed);
        PressRecord(h);
        EXPECT_EQ(h.plat.asked, std::vector<std::string>{"Record screen ?"});
        EXPECT_EQ(h.errors(), 1);
        EXPECT_FALSE(fs::exists(dir.stateFile()));
        EXPECT_EQ(h.plat.recorded, 0);
        EXPECT_EQ(h.s.CurLine, 99);
        // The typed 5 must not have been stored: with 99 lines the last index is still 98.
        EXPECT_EQ(h.s.LastLine, row.stored - 1);
    }
}

TEST(StateFile, RecordOfARefusedLineSoundsTheErrorAndWritesNothing) {
    TempDir dir;
    Harness h(dir.str());
    h.s.ConfirmMode = AskBefore::Record;
    h.setTape({{"5", "5"}});
    h.moveTo(1, 0);
    // An operator with nothing after it is no complete expression, so the line cannot be stored
    // and Record stops before the save.
    h.setEdit("5+");
    PressRecord(h);
    EXPECT_EQ(h.plat.asked, std::vector<std::string>{"Record screen ?"});
    EXPECT_EQ(h.errors(), 1);
    EXPECT_FALSE(fs::exists(dir.stateFile()));
    EXPECT_EQ(h.plat.recorded, 0);
    EXPECT_EQ(h.s.CurLine, 1);
    EXPECT_EQ(h.s.LastLine, 0);
    // The refused text stays in the edit line, where the user can correct it.
    EXPECT_EQ(h.s.EditText, "5+");
}

TEST(StateFile, RecordStepsDownLikeEnterThenSaves) {
    // A step inside the view redraws the row left and the row entered. A step from the last row
    // scrolls the view by one line, so all seven rows are redrawn. On the empty new line there is
    // no step and nothing is drawn. The saved file is the same in all three cases.
    struct {
        const char* name;
        int line, top;
        int curLine, topLine;
        std::vector<std::string> drawn;
    } rows[] = {
        {.name = "stored line in the middle of the view",
         .line = 2,
         .top = 0,
         .curLine = 3,
         .topLine = 0,
         .drawn = {"EqaWin(2)", "AnsWin(2)", "EqaWin(3)", "AnsWin(3)"}},
        {.name = "stored line in the last row",
         .line = 6,
         .top = 0,
         .curLine = 7,
         .topLine = 1,
         .drawn = {"EqaWin(0)", "AnsWin(0)", "EqaWin(1)", "AnsWin(1)", "EqaWin(2)", "AnsWin(2)",
                   "EqaWin(3)", "AnsWin(3)", "EqaWin(4)", "AnsWin(4)", "EqaWin(5)", "AnsWin(5)",
                   "EqaWin(6)", "AnsWin(6)"}},
        {.name = "empty new line", .line = 8, .top = 2, .curLine = 8, .topLine = 2, .drawn = {}},
    };
    // Eight lines make the last index 7, and 1 + 2 + ... + 8 = 36 is the total. The 5 and the 0
    // are the percent and mode of a Harness that has not loaded; a start without a file has mode 1
    // instead.
    std::string eightLines = Crlf({"5", "0", "7"});
    for (int i = 1; i <= 8; ++i)
        eightLines += Crlf({std::to_string(i), std::to_string(i)});
    eightLines += Crlf({"36"});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        Harness h(dir.str());
        h.setTape({{"1", "1"},
                   {"2", "2"},
                   {"3", "3"},
                   {"4", "4"},
                   {"5", "5"},
                   {"6", "6"},
                   {"7", "7"},
                   {"8", "8"}});
        h.moveTo(row.line, row.top);
        PressRecord(h);
        EXPECT_EQ(h.s.CurLine, row.curLine);
        EXPECT_EQ(h.s.TopLine, row.topLine);
        EXPECT_EQ(h.plat.drawn, row.drawn);
        EXPECT_EQ(h.errors(), 0);
        EXPECT_EQ(ReadBytes(dir.stateFile()), eightLines);
    }
}

TEST(StateFile, ClearEmptiesTheTapeUnlessThereIsNothingToClear) {
    // On an empty tape a typed 0 counts as nothing typed, wherever the cursor stands, so Clear
    // neither asks nor draws. Any stored line, or another number typed, gives it something to
    // clear. Members a row does not name keep their defaults.
    struct {
        const char* name;
        int stored = 0;
        int line = 0, top = 0;
        const char* typed;
        int typedPos;
        bool clears;
    } rows[] = {
        {.name = "empty tape, nothing typed", .typed = "", .typedPos = 0, .clears = false},
        {.name = "empty tape, 0 typed", .typed = "0", .typedPos = 1, .clears = false},
        {.name = "empty tape, 0 typed, cursor on it", .typed = "0", .typedPos = 0, .clears = false},
        {.name = "empty tape, 5 typed", .typed = "5", .typedPos = 1, .clears = true},
        {.name = "ten lines, line 9 being edited",
         .stored = 10,
         .line = 9,
         .top = 3,
         .typed = "77",
         .typedPos = 2,
         .clears = true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.s.ConfirmMode = AskBefore::Clear;
        // A subtotal that no line accounts for, set so that the check further down can show Clear
        // leaves it alone.
        h.s.SubTotal = A("12.5");
        std::vector<std::pair<std::string, std::string>> lines;
        for (int i = 0; i < row.stored; ++i)
            lines.push_back({std::to_string(i + 1), std::to_string(i + 1)});
        h.setTape(lines);
        h.moveTo(row.line, row.top);
        h.setEdit(row.typed);
        // Set after setEdit, so that the rows with 0 typed can have the cursor either on the digit
        // or behind it.
        h.s.CurPos = static_cast<std::int16_t>(row.typedPos);
        PressClear(h);
        if (!row.clears) {
            EXPECT_TRUE(h.plat.asked.empty());
            EXPECT_TRUE(h.plat.drawn.empty());
            EXPECT_EQ(h.errors(), 0);
            EXPECT_EQ(h.s.EditText, row.typed);
            continue;
        }
        EXPECT_EQ(h.plat.asked, std::vector<std::string>{"Clear screen ?"});
        // The order is part of what is checked: the rows below the current one first, then the
        // total, and row 0 last.
        EXPECT_EQ(h.plat.drawn,
                  (std::vector<std::string>{"EqaWin(1)", "AnsWin(1)", "EqaWin(2)", "AnsWin(2)",
                                            "EqaWin(3)", "AnsWin(3)", "EqaWin(4)", "AnsWin(4)",
                                            "EqaWin(5)", "AnsWin(5)", "EqaWin(6)", "AnsWin(6)",
                                            "TotalWin", "EqaWin(0)", "AnsWin(0)"}));
        EXPECT_EQ(h.s.LastLine, -1);
        EXPECT_EQ(h.s.CurLine, 0);
        EXPECT_EQ(h.s.TopLine, 0);
        EXPECT_EQ(h.s.GrandTotal, 0);
        EXPECT_EQ(h.s.SubTotal, A("12.5"));
        EXPECT_EQ(h.s.EditText, "");
        EXPECT_EQ(h.s.CurLen, 0);
        EXPECT_EQ(h.s.CurPos, 0);
        EXPECT_EQ(h.plat.eqaWin[0], " ==");
        for (int r = 1; r < 7; ++r)
            EXPECT_EQ(h.plat.eqaWin[r], "") << r;
        for (int r = 0; r < 7; ++r)
            EXPECT_EQ(h.plat.ansWin[r], BlankAnswer) << r;
        // A cleared total is drawn as BlankAnswer, unlike the empty text a start on an empty tape
        // shows.
        EXPECT_EQ(h.plat.totalWin, BlankAnswer);
        EXPECT_EQ(h.plat.totalWin0, "Total         ");
    }
}

TEST(StateFile, ClearLeavesTheFileSoTheRecordedTapeComesBack) {
    TempDir dir;
    std::string original = ReadBytes(Fixtures + "/good/example.txt");
    auto h = startWithFile(dir, original);
    PressClear(*h);
    EXPECT_EQ(h->s.LastLine, -1);
    // Clear empties the tape but keeps the settings: the percent and the confirm mode are still
    // those of the file.
    EXPECT_EQ(taxRate(h->s), ".05");
    EXPECT_EQ(h->s.ConfirmMode.text(), "1");
    EXPECT_EQ(ReadBytes(dir.stateFile()), original);

    // The start offers the Clear back; until the user takes it, the tape
    // last recorded stands.
    auto restarted = StartIn(dir.str(), {RecordingPlatform::Answer::Choose(2)});
    ExpectSoundStart(*restarted, "after clear");
    // One question is put, and with this choice the three lines and the total 46.50 come from the
    // untouched file.
    EXPECT_EQ(restarted->plat.asked.size(), 1u);
    EXPECT_EQ(restarted->s.LastLine, 2);
    EXPECT_EQ(restarted->plat.totalWin, "46.50");
}

TEST(StateFile, LongTapeStartsAtLineZeroWithTheFilesOwnTotal) {
    std::string file = Crlf({"5", "0", "19"});
    for (int i = 0; i < 20; ++i)
        file += Crlf({std::to_string(i + 1), std::to_string(i + 1)});
    file += Crlf({"1000.5"}); // the lines add up to 210
    TempDir dir;
    auto h = startWithFile(dir, file);
    ExpectSoundStart(*h, "twenty lines");
    EXPECT_EQ(h->s.LastLine, 19);
    // When the file has a readable total it is taken as it stands and not worked out again, so a
    // total that differs from the lines survives the load.
    EXPECT_EQ(h->s.GrandTotal, A("1000.5"));
    EXPECT_EQ(h->plat.totalWin, "1000.50");
    const char* eqa[] = {" 1==", " 2", " 3", " 4", " 5", " 6", " 7"};
    const char* ans[] = {"1   ", "2   ", "3   ", "4   ", "5   ", "6   ", "7   "};
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(h->plat.eqaWin[r], eqa[r]) << r;
        EXPECT_EQ(h->plat.ansWin[r], ans[r]) << r;
    }
    EXPECT_EQ(h->s.EditText, "1");
    EXPECT_EQ(h->s.CurPos, 1);
}

TEST(StateFile, HandEditedSpacingIsAccepted) {
    TempDir dir;
    auto h = startWithFile(
        dir, "  8.25  \r\n  2\r\n 2 \r\n   12+3\r\n 15 \r\n  1/2\r\n  .5\r\n 1 \n-.25\n 15.25 ");
    ExpectSoundStart(*h, "spaced");
    EXPECT_EQ(taxRate(h->s), ".0825");
    EXPECT_EQ(h->s.ConfirmMode.text(), "2");
    ASSERT_EQ(h->s.LastLine, 2);
    EXPECT_EQ(h->s.TapeExpr[0], "12+3");
    EXPECT_EQ(h->s.TapeValue[0], A("15"));
    EXPECT_EQ(h->s.TapeExpr[1], "1/2");
    EXPECT_EQ(h->s.TapeValue[1], A("0.5"));
    EXPECT_EQ(h->s.TapeExpr[2], "1 ");
    EXPECT_EQ(h->s.TapeValue[2], A("-0.25"));
    EXPECT_EQ(h->plat.totalWin, "15.25");
    EXPECT_EQ(h->plat.eqaWin[0], " 12+3==");
}

TEST(StateFile, BrokenFilesStartASoundTape) {
    // Lines are kept up to the first that cannot be used, and a total that is missing or unusable
    // is worked out from the kept lines: a file cut in the middle of a value keeps the lines
    // before it, with total 36. The settings are judged one by one, so a malformed percent falls
    // back to 5 while the mode 0 after it is kept. Rows name just what differs from the defaults.
    struct {
        const char* file; // "" for no file at all
        int lastLine;
        const char* total;
        const char* taxRate = ".05";
        const char* confirmMode = "1";
        bool readWhole = false; // nothing in the file is lost when Record replaces it
    } rows[] = {
        {.file = "", .lastLine = -1, .total = "", .readWhole = true},
        {.file = "empty.txt", .lastLine = -1, .total = "", .readWhole = true},
        {.file = "tax-only.txt", .lastLine = -1, .total = "", .taxRate = ".0825"},
        {.file = "tax-malformed.txt", .lastLine = -1, .total = "", .confirmMode = "0"},
        {.file = "lastline-100.txt", .lastLine = -1, .total = "", .confirmMode = "0"},
        {.file = "lastline-minus-7.txt", .lastLine = -1, .total = "", .confirmMode = "0"},
        {.file = "lastline-not-a-number.txt", .lastLine = -1, .total = "", .confirmMode = "0"},
        {.file = "truncated-after-expression.txt", .lastLine = 1, .total = "36   "},
        {.file = "truncated-mid-value.txt", .lastLine = 1, .total = "36   "},
        {.file = "truncated-before-total.txt", .lastLine = 2, .total = "46.50"},
        {.file = "total-unterminated.txt", .lastLine = 2, .total = "50   ", .readWhole = true},
        {.file = "value-not-a-number.txt", .lastLine = 0, .total = "36   "},
        {.file = "total-not-a-number.txt", .lastLine = 1, .total = "36   "},
        {.file = "expression-over-20.txt", .lastLine = 0, .total = "36   "},
        {.file = "value-out-of-range.txt", .lastLine = 0, .total = "36   "},
        {.file = "total-out-of-range.txt", .lastLine = 1, .total = "37   "},
        {.file = "value-five-decimals.txt", .lastLine = 0, .total = "36   "},
        {.file = "expression-binary.txt", .lastLine = 0, .total = "36   "},
        {.file = "binary-garbage.txt", .lastLine = -1, .total = ""},
        {.file = "mode-binary.txt", .lastLine = -1, .total = ""},
        {.file = "lf-only.txt",
         .lastLine = 2,
         .total = "46.50",
         .confirmMode = "0",
         .readWhole = true},
        {.file = "blank-line-with-value.txt", .lastLine = 0, .total = "36   "},
        {.file = "expression-empty.txt", .lastLine = 0, .total = "36   "},
        {.file = "byte-order-mark.txt",
         .lastLine = 0,
         .total = "7   ",
         .taxRate = ".0825",
         .confirmMode = "2",
         .readWhole = true},
    };
    // Collects the fixtures the table names, for the comparison with the folder at the end.
    std::set<std::string> covered;
    for (const auto& row : rows) {
        std::string name = *row.file ? row.file : "(no file)";
        TempDir dir;
        if (*row.file) {
            std::string path = Fixtures + "/broken/" + row.file;
            // A fixture that has been renamed or removed fails here with its path, before the copy
            // would throw.
            ASSERT_TRUE(fs::exists(path)) << path;
            fs::copy_file(path, dir.stateFile());
            covered.insert(row.file);
        }
        auto h = StartIn(dir.str());
        ExpectSoundStart(*h, name);
        EXPECT_EQ(h->s.LastLine, row.lastLine) << name;
        EXPECT_EQ(h->plat.totalWin, row.total) << name;
        EXPECT_EQ(taxRate(h->s), row.taxRate) << name;
        EXPECT_EQ(h->s.ConfirmMode.text(), row.confirmMode) << name;
        EXPECT_EQ(h->s.fileNotReadWhole, !row.readWhole) << name;
        // Damage is not announced at the start, neither by the error sound nor by a question;
        // fileNotReadWhole is what carries it on.
        EXPECT_EQ(h->errors(), 0) << name;
        EXPECT_TRUE(h->plat.asked.empty()) << name;
    }
    // A fixture dropped into the folder is checked too.
    for (const auto& entry : fs::directory_iterator(Fixtures + "/broken")) {
        EXPECT_TRUE(covered.count(entry.path().filename().string()))
            << entry.path().filename() << " has no row";
    }
}

// Only a regular file is read: anything else in the state file's place
// starts an empty tape at once, never hangs or ends the program, and is
// known not to have been read.
TEST(StateFile, WhatIsNoFileStartsAnEmptyTape) {
    // Each of these would trap a plain open and read: opening a pipe for reading waits until
    // someone opens it for writing, and /dev/zero never comes to an end. A start that tried would
    // hang this test instead of failing it.
    struct {
        const char* name;
        std::function<void(const std::string& path)> make;
    } rows[] = {
        {"a folder", [](const std::string& p) { fs::create_directory(p); }},
        {"a pipe with no writer",
         [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        row.make(dir.stateFile());
        auto h = StartIn(dir.str());
        ExpectSoundStart(*h, row.name);
        EXPECT_EQ(h->s.LastLine, -1);
        EXPECT_TRUE(h->s.fileNotReadWhole);
    }
}

TEST(StateFile, FailedSaveKeepsTheRecordedTape) {
    // oldFileKept also selects how the save fails: when it is true, failing writes are switched on
    // around the Record; otherwise spoil has already removed the folder. An empty left means that
    // the folder itself must be gone afterwards.
    struct {
        const char* name;
        std::function<void(const TempDir&)> spoil;
        std::set<std::string> left; // what the directory holds afterwards
        bool oldFileKept;
    } rows[] = {
        {"write runs out of space", [](const TempDir&) {}, {"Pennyr20.txt"}, true},
        {"folder removed after the start",
         [](const TempDir& d) { fs::remove_all(d.str()); },
         {},
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::string original = ReadBytes(Fixtures + "/good/example.txt");
        auto h = startWithFile(dir, original);
        // Comes after the start, so the tape is already in memory and only the save meets the
        // trouble.
        row.spoil(dir);
        {
            // Declared in a block of its own so that it is destroyed right after the Record,
            // before the checks below and the next row.
            std::unique_ptr<FailingWrites> failing;
            if (row.oldFileKept)
                failing = std::make_unique<FailingWrites>();
            h->clearLog();
            PressRecord(*h);
        }
        EXPECT_EQ(h->errors(), 1);
        EXPECT_EQ(h->plat.recorded, 0);
        EXPECT_EQ(h->s.CurLine, 1); // the step down stands
        EXPECT_EQ(h->plat.eqaWin[1], " ==");
        EXPECT_EQ(h->plat.ansWin[1], "0   ");
        if (row.left.empty()) {
            EXPECT_FALSE(fs::exists(dir.str()));
            continue;
        }
        // The old file must stand alone: a half-written temporary file left in the folder would
        // show up here.
        EXPECT_EQ(Listing(dir.str()), row.left);
        if (row.oldFileKept) {
            EXPECT_EQ(ReadBytes(dir.stateFile()), original);
        } else {
            EXPECT_EQ(ReadBytes(dir.stateFile() + "/keep.txt"), "kept");
        }
    }
}

// The tape lives in the user's data folder, for a build tree as for an
// installed copy; a portable copy (its own file beside it, in a folder it
// may write) keeps its file, and a file beside the program starts a data
// folder that has none yet.
TEST(StateFile, WhereTheStateFileLives) {
    // The program folder is chosen when it is writable and already holds a file, or when there is
    // no data folder to go to; in every other row the tape goes to the data folder. A seed is
    // named only when the data folder has no file and the one beside the program can be read.
    struct {
        const char* name;
        bool writable;
        // When false, the folder is still made on disk, but LocateTape is not told of it.
        bool hasDataDir = true;
        bool dataFile = false; // the user's own file in the data folder
        bool programFile;
        bool programFileReadable = true;
        const char* statePath; // "program" or "data"
        bool seeded = false;
    } rows[] = {
        {.name = "portable copy",
         .writable = true,
         .dataFile = true,
         .programFile = true,
         .statePath = "program"},
        {.name = "portable copy on its first start",
         .writable = true,
         .programFile = true,
         .statePath = "program"},
        {.name = "build tree",
         .writable = true,
         .dataFile = true,
         .programFile = false,
         .statePath = "data"},
        {.name = "build tree on the first start",
         .writable = true,
         .programFile = false,
         .statePath = "data"},
        {.name = "no data folder to go to",
         .writable = false,
         .hasDataDir = false,
         .programFile = true,
         .statePath = "program"},
        {.name = "no data folder and no file",
         .writable = true,
         .hasDataDir = false,
         .programFile = false,
         .statePath = "program"},
        {.name = "installed copy with the user's own file",
         .writable = false,
         .dataFile = true,
         .programFile = true,
         .statePath = "data"},
        {.name = "first start seeds from the program folder",
         .writable = false,
         .programFile = true,
         .statePath = "data",
         .seeded = true},
        {.name = "a file beside the program that cannot be read seeds nothing",
         .writable = false,
         .programFile = true,
         .programFileReadable = false,
         .statePath = "data"},
        {.name = "nothing anywhere", .writable = false, .programFile = false, .statePath = "data"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::string program = dir.sub("program"), data = dir.sub("data");
        fs::create_directory(program);
        fs::create_directory(data);
        if (row.programFile)
            WriteBytes(program + "/Pennyr20.txt", Crlf({"5", "0", "-1"}));
        if (row.dataFile)
            WriteBytes(data + "/Pennyr20.txt", Crlf({"5", "0", "-1"}));
        // Answers the two questions a row decides, whether the program folder can be written and
        // whether its file can be read, and passes the rest to the real access call. Real
        // permissions would not do, because the superuser passes such checks whatever the mode
        // bits say.
        auto canAccess = [&](const std::string& path, int mode) {
            if (path == program && mode == W_OK)
                return row.writable;
            if (path == program + "/Pennyr20.txt" && mode == R_OK && !row.programFileReadable)
                return false;
            return access(path.c_str(), mode) == 0;
        };
        const bool inData = std::string(row.statePath) == "data";
        TapeLocation where =
            LocateTape(program, row.hasDataDir ? data : "", program + "/Pnwave", canAccess);
        EXPECT_EQ(where.statePath, (inData ? data : program) + "/Pennyr20.txt");
        EXPECT_EQ(where.seedPath, row.seeded ? program + "/Pennyr20.txt" : "");
        EXPECT_EQ(where.waveDir, program + "/Pnwave");
        // Only the data folder may be missing at the first Record.
        EXPECT_EQ(where.makeFolder, inData);
    }
}

TEST(StateFile, UnwritableProgramFolderKeepsTheTapeInTheDataFolder) {
    TempDir dir;
    std::string program = dir.sub("no-such-program-folder");
    // None of the three levels exists yet, so the first Record has to make the whole chain of
    // folders.
    std::string data = dir.sub("share/deeper/pennyrow");
    Harness h(DesktopLayout(program, data));
    h.load();
    EXPECT_EQ(h.s.WaveDir, program + "/Pnwave/");
    EXPECT_EQ(h.s.StatePath, data + "/Pennyr20.txt");
    EXPECT_EQ(h.where.seedPath, "");
    EXPECT_EQ(h.s.LastLine, -1);
    // Called directly instead of through PressRecord, so neither a question nor a step down takes
    // part. A failed save would show as a sound.
    RecordTape(h.s);
    EXPECT_TRUE(h.plat.sounds.empty());
    EXPECT_EQ(ReadBytes(data + "/Pennyr20.txt"), Crlf({"5", "1", "-1"}));
    EXPECT_FALSE(fs::exists(program));
}

// A line of spaces is an entry worth 0; reading it back as nothing used to
// drop it and every line after it, and the next Record made that permanent.
TEST(StateFile, LineOfSpacesKeepsTheLinesAfterIt) {
    TempDir dir;
    auto h = StartIn(dir.str());
    // Three entries, each ended by Enter: 3, two spaces, and 4. The middle one is stored with its
    // two spaces and the value 0, so the total is 7.
    h->type("3\r  \r4\r");
    ASSERT_EQ(h->s.LastLine, 2);
    PressRecord(*h);
    EXPECT_EQ(ReadBytes(dir.stateFile()),
              Crlf({"5", "1", "2", "3", "3", "  ", "0", "4", "4", "7"}));

    auto again = StartIn(dir.str());
    ExpectSoundStart(*again, "reloaded");
    ASSERT_EQ(again->s.LastLine, 2);
    EXPECT_EQ(again->s.TapeExpr[1], "  ");
    EXPECT_EQ(again->s.TapeExpr[2], "4");
    EXPECT_EQ(again->plat.totalWin, "7   ");
    EXPECT_FALSE(again->s.fileNotReadWhole);
}

// The disk fails partway through the file: the lines read before the fault
// are kept, as for a file cut off there, and the load knows it was not whole.
ssize_t readThenFailWithEio(int fd, void* data, std::size_t size) {
    // Odd calls read at most 20 bytes and even calls fail. The count lasts as long as the process,
    // so a load that stops at the fault leaves the next one starting with a read again.
    static int calls = 0;
    if (++calls % 2 == 1)
        return ::read(fd, data, std::min<std::size_t>(size, 20));
    errno = EIO;
    return -1;
}

TEST(StateFile, ReadErrorKeepsTheLinesBeforeIt) {
    TempDir dir;
    WriteBytes(dir.stateFile(), ReadBytes(Fixtures + "/good/example.txt"));
    // The pointer is shared by the whole process, so it is put back straight after the start and
    // before any check: an ASSERT that left the test early could otherwise leave later tests with
    // the failing read.
    StoreReadCall = readThenFailWithEio;
    auto h = StartIn(dir.str());
    StoreReadCall = ::read;
    // The first 20 bytes end inside line 6, so only line 0 came in whole.
    ExpectSoundStart(*h, "read error");
    // The percent, mode and index take 3 bytes each with their line ends, 12*3 takes 6 and 36
    // takes 4, which makes 19. The twentieth byte is the first of the next expression. The file's
    // total was not reached, so 36 is worked out from the one line.
    EXPECT_EQ(h->s.LastLine, 0);
    EXPECT_EQ(h->s.TapeExpr[0], "12*3");
    EXPECT_EQ(h->plat.totalWin, "36   ");
    EXPECT_TRUE(h->s.fileNotReadWhole);
}

// A file its owner may write keeps its permissions, and always lets its
// owner read it back; a first file gets the usual ones under the umask. (A
// file its owner may not write is never replaced at all.)
TEST(StateFile, RecordedFileAlwaysLetsItsOwnerReadIt) {
    // An existing file keeps its mode whatever the umask, with read permission for the owner added
    // where it lacked it: 0200 becomes 0600 and 0266 becomes 0666. A first file gets 0666 less the
    // umask: 0644 under 022 and 0600 under 077.
    struct {
        const char* name;
        int oldMode; // -1 for no file before
        mode_t umask;
        int newMode;
        bool asRootOnly; // only the superuser reads the old file
    } rows[] = {
        {.name = "owner write only",
         .oldMode = 0200,
         .umask = 022,
         .newMode = 0600,
         .asRootOnly = true},
        {.name = "owner write, others read",
         .oldMode = 0266,
         .umask = 022,
         .newMode = 0666,
         .asRootOnly = true},
        {.name = "usual permissions kept",
         .oldMode = 0640,
         .umask = 077,
         .newMode = 0640,
         .asRootOnly = false},
        {.name = "first file, usual umask",
         .oldMode = -1,
         .umask = 022,
         .newMode = 0644,
         .asRootOnly = false},
        {.name = "first file, private umask",
         .oldMode = -1,
         .umask = 077,
         .newMode = 0600,
         .asRootOnly = false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Anyone but the superuser would be unable to read the old file at the start, which is a
        // different case with a test of its own.
        if (row.asRootOnly && geteuid() != 0)
            continue;
        TempDir dir;
        if (row.oldMode >= 0) {
            WriteBytes(dir.stateFile(), Crlf({"5", "0", "-1"}));
            ASSERT_EQ(chmod(dir.stateFile().c_str(), static_cast<mode_t>(row.oldMode)), 0);
        }
        auto h = StartIn(dir.str());
        // The umask belongs to the whole process, so it is changed around the Record alone and put
        // back before the checks.
        mode_t previous = umask(row.umask);
        PressRecord(*h);
        umask(previous);
        EXPECT_EQ(h->errors(), 0);
        EXPECT_EQ(Listing(dir.str()), std::set<std::string>{"Pennyr20.txt"});
        struct stat st {};
        ASSERT_EQ(stat(dir.stateFile().c_str(), &st), 0);
        // The mask drops the file type from st_mode and keeps the permission bits, with
        // set-user-ID, set-group-ID and sticky among them.
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(row.newMode));
    }
}

TEST(StateFile, FileTheOwnerCannotReadIsKnownNotReadWhole) {
    TempDir dir;
    WriteBytes(dir.stateFile(), ReadBytes(Fixtures + "/good/example.txt"));
    ASSERT_EQ(chmod(dir.stateFile().c_str(), 0), 0);
    // Returns a plain bool instead of using EXPECT, because it also runs in a forked child, whose
    // failures the parent's test would not see.
    auto loadsAsUnread = [&dir] {
        auto h = StartIn(dir.str());
        return h->s.LastLine == -1 && h->s.fileNotReadWhole;
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(loadsAsUnread());
        return;
    }
    // The superuser reads a file whatever its permissions, so the load is
    // tried as an ordinary user would start it.
    ASSERT_EQ(chmod(dir.str().c_str(), 0755), 0);
    // Privileges are given up in a child because the process cannot take them back, and the tests
    // after this one still run in the parent. The folder was opened to 0755 above so that the
    // other user can enter it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user ID is given up, the process may no longer change its
        // group. Exit status 3 tells a failed switch from a load that gave the wrong result, which
        // is 1.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        // _exit ends the child at once, without running the exit handlers or flushing the output
        // buffers it copied from the parent.
        _exit(loadsAsUnread() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A tape kept in a synced folder and linked in: Record replaces the file the
// link leads to, in that file's folder, and the link stays a link.
TEST(StateFile, RecordWritesThroughALinkedStateFile) {
    struct {
        const char* name;
        std::function<std::string(const TempDir&)> link; // makes the link, returns the target
    } rows[] = {
        {"relative link",
         [](const TempDir& d) {
             WriteBytes(d.sub("sync/tape.txt"), Crlf({"5", "1", "-1"}));
             // A relative target is resolved from the folder that holds the link, not from the
             // working directory, so this one leads from program to sync/tape.txt.
             fs::create_symlink("../sync/tape.txt", d.sub("program/Pennyr20.txt"));
             return d.sub("sync/tape.txt");
         }},
        {"absolute link through a second link",
         [](const TempDir& d) {
             WriteBytes(d.sub("sync/tape.txt"), Crlf({"5", "1", "-1"}));
             fs::create_symlink(d.sub("sync/tape.txt"), d.sub("sync/current"));
             fs::create_symlink(d.sub("sync/current"), d.sub("program/Pennyr20.txt"));
             return d.sub("sync/tape.txt");
         }},
        {"dangling link",
         [](const TempDir& d) {
             // The target does not exist yet. The start finds no tape, and Record has to create
             // the file where the link points.
             fs::create_symlink("../sync/new.txt", d.sub("program/Pennyr20.txt"));
             return d.sub("sync/new.txt");
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        fs::create_directory(dir.sub("program"));
        fs::create_directory(dir.sub("sync"));
        std::string target = row.link(dir);
        auto before = Listing(dir.sub("sync"));
        // For the dangling link this adds the file Record is to create; for the others the name is
        // already in the set and nothing changes. The listing afterwards must match exactly, so no
        // temporary file may stay in the target's folder.
        before.insert(fs::path(target).filename().string());
        auto h = StartIn(dir.sub("program"));
        h->type("12*3");
        PressRecord(*h);
        EXPECT_EQ(h->errors(), 0);
        EXPECT_TRUE(fs::is_symlink(dir.sub("program/Pennyr20.txt")));
        EXPECT_EQ(ReadBytes(target), Crlf({"5", "1", "0", "12*3", "36", "36"}));
        EXPECT_EQ(Listing(dir.sub("program")), std::set<std::string>{"Pennyr20.txt"});
        EXPECT_EQ(Listing(dir.sub("sync")), before);
    }
}

// A link that leads to no tape file (a device, a folder) is not written
// through: the link itself is replaced, and what it led to is left alone.
TEST(StateFile, RecordReplacesALinkToWhatIsNoTapeFile) {
    // The name "folder" is relative, so it leads to the folder made beside the link. That folder
    // is made for the /dev/null case too, and the last check holds for both.
    for (const char* target : {"/dev/null", "folder"}) {
        SCOPED_TRACE(target);
        TempDir dir;
        fs::create_directory(dir.sub("folder"));
        fs::create_symlink(target, dir.stateFile());
        auto h = StartIn(dir.str());
        PressRecord(*h);
        EXPECT_EQ(h->errors(), 0);
        EXPECT_FALSE(fs::is_symlink(dir.stateFile()));
        EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "-1"}));
        // Run by the superuser, a save that followed the link could put an ordinary file in the
        // place of the device.
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
        EXPECT_TRUE(fs::is_directory(dir.sub("folder")));
    }
}

// A file's own total may differ from its lines; once the last line is
// removed the tape is empty, and an empty tape is saved without a total, so
// it shows the blank total it reloads with.
TEST(StateFile, EmptiedTapeShowsTheTotalItReloadsWith) {
    TempDir dir;
    auto h = startWithFile(dir, Crlf({"5", "0", "1", "3", "3", "4", "4", "999"}));
    ASSERT_EQ(h->plat.totalWin, "999   ");
    // Delete on an emptied edit line removes the stored line. Both lines go this way, and the 999
    // that came from the file must not outlive them.
    for (int line = 0; line < 2; ++line) {
        h->setEdit("");
        OnKeyDown(h->s, Vk::Delete);
    }
    ASSERT_EQ(h->s.LastLine, -1);
    EXPECT_EQ(h->s.GrandTotal, 0);
    EXPECT_EQ(h->plat.totalWin, BlankAnswer);
    PressRecord(*h);
    auto again = StartIn(dir.str());
    EXPECT_EQ(again->s.LastLine, -1);
    EXPECT_EQ(again->s.GrandTotal, 0);
    EXPECT_EQ(again->plat.totalWin, "");
}

// A damaged file's total is worked out from its lines, which may sum beyond
// what one line may hold; Record writes that total, and it must read back.
TEST(StateFile, TotalWorkedOutFromTheLinesReadsBack) {
    TempDir dir;
    // The index 2 promises three lines, but the file ends after two and has no total. The two are
    // kept and summed to 18000000000000, and the load is marked as not whole.
    auto h = startWithFile(dir, Crlf({"5", "0", "2", "1", "9000000000000", "2", "9000000000000"}));
    ASSERT_EQ(h->s.LastLine, 1);
    EXPECT_TRUE(h->s.fileNotReadWhole);
    PressRecord(*h);
    EXPECT_EQ(h->errors(), 0);
    auto again = StartIn(dir.str());
    EXPECT_EQ(again->s.LastLine, 1);
    EXPECT_EQ(again->s.GrandTotal, Amount{18'000'000'000'000} * AmountScale);
    // Record wrote the index that fits the two lines and added the total, so the second start
    // finds a complete file.
    EXPECT_FALSE(again->s.fileNotReadWhole);
}

TEST(StateFile, ScriptDriverLoadsAndRecordsInItsFolder) {
    TempDir dir;
    WriteBytes(dir.stateFile(), ReadBytes(Fixtures + "/good/example.txt"));
    // The fixture's mode is 1, so the Clear asks and the Record after it does not. The Record then
    // replaces the example with an empty tape, keeping its percent and mode.
    WriteBytes(dir.sub("events.txt"), "click BtnAc\nclick BtnRec\n");
    std::string command = std::string(ScriptProgram) + " --dir '" + dir.str() + "' < '" +
                          dir.sub("events.txt") + "' > '" + dir.sub("out.json") + "'";
    // A status of 0 also says that the driver met no error; the session tests expect 1 from a run
    // that printed one.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string out = ReadBytes(dir.sub("out.json"));
    EXPECT_NE(out.find("\"asked\":[\"Clear screen ?\"]"), std::string::npos) << out;
    EXPECT_EQ(ReadBytes(dir.stateFile()), Crlf({"5", "1", "-1"}));
}

} // namespace
