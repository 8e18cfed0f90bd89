#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "commands/Readback.h"
#include "tests/Harness.h"

namespace {

using Sounds = std::vector<std::string>;
using Lines = std::vector<std::pair<std::string, std::string>>;

// Lines 0..n-1 holding 1, 2, 3, ...
Lines numbered(int n) {
    Lines lines;
    for (int i = 0; i < n; ++i)
        lines.emplace_back(std::to_string(i + 1), std::to_string(i + 1));
    return lines;
}

// What Speak plays for a text, closing pause included.
Sounds spoken(const std::string& text) {
    Sounds files;
    for (std::size_t k = 0; k < text.size(); ++k)
        files.push_back(WaveFor(text, k));
    files.push_back("ma.wav");
    return files;
}

Sounds operator+(Sounds a, const Sounds& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

void speak(Harness& h) {
    OnKeyPress(h.s, 's');
}

TEST(Readback, EachCharacterHasItsFile) {
    struct {
        const char* text;
        Sounds files;
    } rows[] = {
        {"-5+3", {"minus.wav", "5.wav", "tasu.wav", "3.wav", "ma.wav"}},
        {"5-3", {"5.wav", "hiku.wav", "3.wav", "ma.wav"}},
        {"2*-3", {"2.wav", "kakeru.wav", "minus.wav", "3.wav", "ma.wav"}},
        {"(1+2)/4",
         {"kakko.wav", "1.wav", "tasu.wav", "2.wav", "kakko.wav", "waru.wav", "4.wav", "ma.wav"}},
        {"(-4)-2", {"kakko.wav", "minus.wav", "4.wav", "kakko.wav", "hiku.wav", "2.wav", "ma.wav"}},
        // Only the character right before a "-" counts: a space is not
        // skipped over, so this one is heard as a subtraction.
        {"2* -3", {"2.wav", "kakeru.wav", "ma.wav", "hiku.wav", "3.wav", "ma.wav"}},
        {"1.5", {"1.wav", "ten.wav", "5.wav", "ma.wav"}},
        {"0", {"0.wav", "ma.wav"}},
        {"", {"ma.wav"}},
        {"67890", {"6.wav", "7.wav", "8.wav", "9.wav", "0.wav", "ma.wav"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        Harness h;
        Speak(h.s, row.text);
        EXPECT_EQ(h.plat.sounds, row.files);
        // One pump after every character, none after the closing pause.
        EXPECT_EQ(h.plat.pumps, static_cast<int>(row.files.size()) - 1);
    }
}

TEST(Readback, TotalsAreReadAsPlainAmounts) {
    struct {
        const char* total;
        Sounds files;
    } rows[] = {
        {"1234.5", {"1.wav", "2.wav", "3.wav", "4.wav", "ten.wav", "5.wav", "ma.wav"}},
        {"-12", {"minus.wav", "1.wav", "2.wav", "ma.wav"}},
        {"0", {"0.wav", "ma.wav"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.total);
        Harness h;
        h.s.GrandTotal = A(row.total);
        SpeakTotal(h.s);
        EXPECT_EQ(h.plat.sounds, row.files);
        h.clearLog();
        h.s.SubTotal = A(row.total);
        SpeakSubtotal(h.s);
        EXPECT_EQ(h.plat.sounds, row.files);
    }
}

TEST(Readback, NothingToReadOnAnEmptyTape) {
    Harness h;
    speak(h);
    EXPECT_TRUE(h.plat.sounds.empty());
    EXPECT_TRUE(h.plat.drawn.empty());
    EXPECT_EQ(h.s.Speaking, FlagClear);
}

TEST(Readback, ALineTypedOnAnEmptyTapeIsStoredThenRead) {
    Harness h;
    h.type("12+3");
    h.clearLog();
    speak(h);
    EXPECT_EQ(h.plat.sounds, spoken("12+3") + spoken("15"));
    EXPECT_EQ(h.s.LastLine, 0);
    EXPECT_EQ(h.s.CurLine, 1);
    EXPECT_EQ(h.plat.eqaWin[0], " 12+3");
    EXPECT_EQ(h.plat.eqaWin[1], " ==");
    EXPECT_EQ(h.plat.totalWin, "15   ");
    EXPECT_EQ(h.s.Speaking, FlagClear);
}

// Each line is current while it is heard; where the readback leaves the
// current line depends on where the last line stood in the view.
TEST(Readback, WholeTapePagesAndEndsOnTheNewLine) {
    struct {
        const char* name;
        int lines;
        int endLine, endTop;
    } rows[] = {
        {"three lines", 3, 3, 0},
        {"seven lines: the new line alone on a fresh page", 7, 7, 7},
        {"ten lines", 10, 10, 7},
        {"fourteen lines", 14, 14, 14},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape(numbered(row.lines));
        h.moveTo(row.lines, std::max(0, row.lines - 6));
        std::vector<int> heardOn; // the current line when each line began
        std::vector<int> rowOf;
        h.plat.onPump = [&](int) {
            if (h.plat.sounds.empty() || h.plat.sounds.back() == "ma.wav") {
                heardOn.push_back(h.s.CurLine);
                rowOf.push_back(h.s.CurLine - h.s.TopLine);
            }
        };
        speak(h);
        Sounds want;
        for (int i = 0; i < row.lines; ++i)
            want = want + spoken(std::to_string(i + 1));
        want = want + spoken(std::to_string(row.lines * (row.lines + 1) / 2));
        EXPECT_EQ(h.plat.sounds, want);
        for (std::size_t i = 0; i < heardOn.size() && i < static_cast<std::size_t>(row.lines);
             ++i) {
            EXPECT_EQ(heardOn[i], static_cast<int>(i)) << "line " << i;
            EXPECT_EQ(rowOf[i], static_cast<int>(i % 7)) << "line " << i;
        }
        EXPECT_EQ(h.s.CurLine, row.endLine);
        EXPECT_EQ(h.s.TopLine, row.endTop);
        EXPECT_EQ(h.plat.eqaWin[row.endLine - row.endTop], " ==");
        EXPECT_EQ(h.s.Speaking, FlagClear);
    }
}

TEST(Readback, FromAStoredLineToTheEnd) {
    Harness h;
    h.setTape(numbered(5));
    h.moveTo(2, 0);
    speak(h);
    EXPECT_EQ(h.plat.sounds, spoken("3") + spoken("4") + spoken("5") + spoken("15"));
    EXPECT_EQ(h.s.CurLine, 5);
}

// A sound that is not heard (no sound server answered, a recording
// missing) ends the readback where it stands, the line being read current,
// rather than running through the tape in silence as if it had been read:
// from a line, the whole tape, a subtotal range, a total.
TEST(Readback, AReadbackThatCannotBeHeardStopsWhereItStands) {
    for (Played failure : {Played::NoSound, Played::NoFile}) {
        struct {
            const char* name;
            int line;     // where the readback starts (5: the new line, the whole tape)
            bool subMode; // a subtotal range from line 1 to `line`
            int stopsOn;  // the current line once it has stopped
        } rows[] = {
            {"from a stored line", 2, false, 2},
            {"the whole tape", 5, false, 0},
            {"a subtotal range", 3, true, 3},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            Harness h;
            h.setTape(numbered(5));
            h.moveTo(row.subMode ? 1 : row.line, 0);
            if (row.subMode) {
                OnKeyPress(h.s, 't');
                OnKeyDown(h.s, Vk::Down);
                OnKeyDown(h.s, Vk::Down);
            }
            h.clearLog();
            h.plat.playing = failure;
            speak(h);
            EXPECT_EQ(h.plat.sounds.size(), 1u) << "nothing after the first sound not heard";
            EXPECT_EQ(h.s.Speaking, FlagClear);
            EXPECT_EQ(h.s.CurLine, row.stopsOn);
            h.plat.playing = Played::Heard;
            h.clearLog();
            speak(h);
            EXPECT_GT(h.plat.sounds.size(), 1u) << "the next readback plays again";
        }
    }
}

TEST(Readback, FullTapeFromLine95EndsOnLine99WithoutTurningThePage) {
    for (int top : {93, 95}) {
        SCOPED_TRACE(top);
        Harness h;
        h.setTape(numbered(100));
        h.moveTo(95, top);
        speak(h);
        Sounds want = spoken("96") + spoken("97") + spoken("98") + spoken("99") + spoken("100") +
                      spoken("5050");
        EXPECT_EQ(h.plat.sounds, want);
        EXPECT_EQ(h.s.CurLine, 99);
        EXPECT_EQ(h.s.TopLine, top);
    }
}

TEST(Readback, ARefusedCommitReadsNothing) {
    Harness h;
    h.setTape(numbered(2));
    h.moveTo(2, 0);
    h.type("5/0");
    h.clearLog();
    speak(h);
    EXPECT_EQ(h.plat.sounds, Sounds{"err.wav"});
    EXPECT_EQ(h.s.LastLine, 1);
    EXPECT_EQ(h.s.Speaking, FlagClear);
}

TEST(Readback, BlankLinesAndSpacesAreHeard) {
    Harness h;
    h.setTape({{"0", "0"}, {"1 2", "12"}});
    h.moveTo(2, 0);
    speak(h);
    Sounds space{"1.wav", "ma.wav", "2.wav", "ma.wav"};
    EXPECT_EQ(h.plat.sounds, spoken("0") + space + spoken("12"));
}

// In subtotal mode the range is read from its upper line down, then the
// subtotal; the view does not move.
TEST(Readback, SubtotalRangeInEitherDirection) {
    struct {
        const char* name;
        int anchor, current;
        Sounds want;
    } rows[] = {
        {"anchor above", 1, 3, spoken("2") + spoken("3") + spoken("4") + spoken("9")},
        {"anchor below", 3, 1, spoken("2") + spoken("3") + spoken("4") + spoken("9")},
        {"down onto the new line", 3, 5, spoken("4") + spoken("5") + spoken("9")},
        {"the new line alone", 5, 5, spoken("0")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape(numbered(5));
        h.moveTo(row.anchor, 0);
        OnKeyPress(h.s, 't');
        for (int i = row.anchor; i < row.current; ++i)
            OnKeyDown(h.s, Vk::Down);
        for (int i = row.anchor; i > row.current; --i)
            OnKeyDown(h.s, Vk::Up);
        ASSERT_EQ(h.s.SubMode, FlagSet);
        ASSERT_EQ(h.s.CurLine, row.current);
        h.clearLog();
        speak(h);
        EXPECT_EQ(h.plat.sounds, row.want);
        EXPECT_TRUE(h.plat.drawn.empty());
        EXPECT_EQ(h.s.CurLine, row.current);
        EXPECT_EQ(h.s.Speaking, FlagClear);
    }
}

// A stop is heard after the character that is playing: the pump that runs
// after it handles the stop command, and nothing more is read.
TEST(Readback, EveryStopCommandEndsTheReadbackAfterTheCharacterHeard) {
    struct {
        const char* name;
        std::function<void(State&)> stop;
    } commands[] = {
        {"Sd", [](State& s) { OnClick(s, Button::BtnCk); }},
        {"S", [](State& s) { OnKeyPress(s, 'S'); }},
        {"s", [](State& s) { OnKeyPress(s, 's'); }},
        {"Clr", [](State& s) { OnClick(s, Button::BtnAc); }},
        {"Enter", [](State& s) { OnKeyPress(s, 13); }},
        {"=", [](State& s) { OnKeyPress(s, '='); }},
        {"Down", [](State& s) { OnKeyDown(s, Vk::Down); }},
        {"Dn", [](State& s) { OnClick(s, Button::BtnDown); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        Harness h;
        h.setTape({{"12", "12"}, {"34", "34"}});
        h.moveTo(2, 0);
        // Pump runs: 1 before line 0, 2 after "1", 3 after "2", 4 after the
        // pause... the stop comes while "2" of line 0 plays.
        h.plat.onPump = [&](int n) {
            if (n == 3)
                command.stop(h.s);
        };
        speak(h);
        EXPECT_EQ(h.plat.sounds, (Sounds{"1.wav", "2.wav"}));
        EXPECT_EQ(h.s.Speaking, FlagClear);
        EXPECT_EQ(h.s.StopSpeech, FlagSet);
        // The line being heard stays current, and nothing else changed.
        EXPECT_EQ(h.s.CurLine, 0);
        EXPECT_EQ(h.plat.eqaWin[0], " 12==");
        EXPECT_EQ(h.s.LastLine, 1);
        EXPECT_EQ(h.s.GrandTotal, A("46"));
        EXPECT_TRUE(h.plat.asked.empty());
    }
}

TEST(Readback, StopBeforeALineOrDuringTheTotal) {
    struct {
        const char* name;
        int pumpRun;
        Sounds want;
        int endLine;
    } rows[] = {
        // Run 4 is the pump before line 1: its first character still plays.
        {"before line 1", 4, spoken("12") + Sounds{"3.wav"}, 1},
        // Run 7 is the pump before the total, run 8 after its first digit.
        {"before the total", 7, spoken("12") + spoken("34") + Sounds{"4.wav"}, 2},
        {"during the total", 8, spoken("12") + spoken("34") + Sounds{"4.wav"}, 2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Harness h;
        h.setTape({{"12", "12"}, {"34", "34"}});
        h.moveTo(2, 0);
        h.plat.onPump = [&](int n) {
            if (n == row.pumpRun)
                OnKeyPress(h.s, 's');
        };
        speak(h);
        EXPECT_EQ(h.plat.sounds, row.want);
        EXPECT_EQ(h.s.CurLine, row.endLine);
        EXPECT_EQ(h.s.Speaking, FlagClear);
    }
}

// While reading only the stop commands act: typing, moving and Record do
// nothing, Record in subtotal mode sounds the error, and a stop left over
// from one readback never stops the next.
TEST(Readback, OnlyStopsActWhileReading) {
    Harness h;
    h.setTape({{"12", "12"}});
    h.moveTo(1, 0);
    h.plat.onPump = [&](int n) {
        if (n == 2) {
            h.type("7+");
            OnKeyDown(h.s, Vk::Up);
            OnClick(h.s, Button::BtnRec);
            OnClick(h.s, Button::BtnTax);
        }
    };
    speak(h);
    EXPECT_EQ(h.plat.sounds, spoken("12") + spoken("12"));
    EXPECT_TRUE(h.plat.asked.empty());
    EXPECT_EQ(h.s.LastLine, 0);

    h.s.StopSpeech = FlagSet;
    h.plat.onPump = nullptr;
    h.clearLog();
    h.moveTo(1, 0);
    speak(h);
    EXPECT_EQ(h.plat.sounds, spoken("12") + spoken("12"));
}

} // namespace
