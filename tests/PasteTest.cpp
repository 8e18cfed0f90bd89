// Amounts pasted from the clipboard: the rule that reads another program's
// text, one amount typed into the edit line, a column stored as lines at the
// end of the tape in one step, and what is refused with nothing changed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/Paste.h"
#include "eval/Evaluate.h"
#include "tests/Harness.h"

namespace {

void paste(Harness& h, const std::optional<std::string>& text) {
    h.plat.clipboard = text;
    h.clearLog();
    OnKeyDown(h.s, Vk::Letter('V'), Mod::Ctrl);
}

TEST(Paste, TheRuleReadsEachLine) {
    using Amounts = std::vector<std::string>;
    struct {
        const char* text;
        PastedKind kind;
        Amounts amounts = {};
    } cases[] = {
        {"12.50", PastedKind::Amounts, {"12.50"}},
        {"1,234.56\n$ 20.00\n-3.5", PastedKind::Amounts, {"1234.56", "20.00", "-3.5"}},
        {"1,234,567.89", PastedKind::Amounts, {"1234567.89"}},
        {"1,234,567", PastedKind::Amounts, {"1234567"}},
        {"12,50", PastedKind::Amounts, {"12.50"}},
        {"12,5", PastedKind::Amounts, {"12.5"}},
        {",25", PastedKind::Amounts, {".25"}},
        {"+7", PastedKind::Amounts, {"7"}},
        {"-$3.50", PastedKind::Amounts, {"-3.50"}},
        {"$-3.50", PastedKind::Amounts, {"-3.50"}},
        {"€ 1 234,50", PastedKind::Amounts, {"1234.50"}},
        {"1\u00a0234.50 \u20ac", PastedKind::Amounts, {"1234.50"}},
        {"\u00a3 5\r\n\r\n\u00a5 6\r\n", PastedKind::Amounts, {"5", "6"}},
        {"\r7\r", PastedKind::Amounts, {"7"}},
        {"1,234", PastedKind::Ambiguous},
        {"$1,234", PastedKind::Ambiguous},
        {"10\n1,234\n20", PastedKind::Ambiguous},
        {"hello", PastedKind::NotAnAmount},
        {"12.50\t3", PastedKind::NotAnAmount},
        {"1.234,56", PastedKind::NotAnAmount},
        {"1,23,456.00", PastedKind::NotAnAmount},
        {"12,345.6,7", PastedKind::NotAnAmount},
        {"(12.50)", PastedKind::NotAnAmount},
        {"12.50-", PastedKind::NotAnAmount},
        {"1.2.3", PastedKind::NotAnAmount},
        {"--5", PastedKind::NotAnAmount},
        {"$", PastedKind::NotAnAmount},
        {".", PastedKind::NotAnAmount},
        {"2+3", PastedKind::NotAnAmount},
        {"123456789012345678901", PastedKind::NotAnAmount},
        {"", PastedKind::Nothing},
        {" \n \u00a0\n", PastedKind::Nothing},
    };
    for (const auto& c : cases) {
        const Pasted got = ReadPasted(c.text);
        EXPECT_EQ(got.kind, c.kind) << "'" << c.text << "'";
        EXPECT_EQ(got.amounts, c.amounts) << "'" << c.text << "'";
    }
}

// One amount goes into the edit line as typed, at the cursor, unentered.
TEST(Paste, OneAmountIsTypedIntoTheLine) {
    struct {
        const char* name;
        const char* edit; // typed first
        int left = 0;     // then Left this many times
        const char* clipboard;
        const char* line;
        int beeps = 0;
        int errors = 0;
    } cases[] = {
        {"on the new line", "", 0, "12.50", "12.50"},
        {"after an operator", "3*", 0, "$4", "3*4"},
        {"over the characters at the cursor, as typing is", "1+999", 3, "22", "1+229"},
        {"filling the line sounds as typing does", "123456789012345", 0, "67890",
         "12345678901234567890", 1},
        {"more than the line holds is refused", "1234567890123456", 0, "-12345", "1234567890123456",
         0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.type(c.edit);
        for (int k = 0; k < c.left; ++k)
            OnKeyDown(h.s, Vk::Left);
        paste(h, c.clipboard);
        EXPECT_EQ(h.s.EditText, c.line);
        EXPECT_EQ(h.s.LastLine, -1);
        EXPECT_EQ(h.plat.beeps, c.beeps);
        EXPECT_EQ(h.errors(), c.errors);
    }
}

// Several amounts are stored at the end of the tape, after the current line
// is stored, each worth what its expression is worth, in one undo step.
TEST(Paste, AColumnIsStoredAtTheEndInOneStep) {
    Harness h;
    h.setTape({{"100", "100"}, {"5", "5"}});
    h.setEdit("7"); // line 0 edited: stored first
    paste(h, "1,234.56\n$ 20.00\n-3.5\n0.005");
    ASSERT_EQ(h.s.LastLine, 5);
    const std::vector<std::pair<std::string, std::string>> want = {
        {"7", "7"},      {"5", "5"},       {"1234.56", "1234.56"},
        {"20.00", "20"}, {"-3.5", "-3.5"}, {"0.005", "0.01"}};
    for (int i = 0; i <= h.s.LastLine; ++i) {
        EXPECT_EQ(h.s.TapeExpr[i], want[i].first) << i;
        EXPECT_EQ(h.s.TapeValue[i], A(want[i].second)) << i;
        // What a commit makes of each expression, were it typed.
        Harness typed;
        typed.setEdit(h.s.TapeExpr[i]);
        CheckExpr(typed.s);
        EXPECT_EQ(typed.s.LineValue, h.s.TapeValue[i]) << i;
    }
    EXPECT_EQ(h.s.GrandTotal, A("1263.07"));
    EXPECT_EQ(h.plat.totalWin, "1263.07");
    // The new line after them is current, and in view.
    EXPECT_EQ(h.s.CurLine, 6);
    EXPECT_EQ(h.s.TopLine, 0);
    EXPECT_EQ(h.plat.eqaWin[6], " ==");
    EXPECT_EQ(h.plat.eqaWin[4], " -3.5");
    EXPECT_EQ(h.errors(), 0);

    // One step, as every command is: the line stored on the way comes back
    // as it was too.
    OnKeyDown(h.s, Vk::Letter('Z'), Mod::Ctrl);
    EXPECT_EQ(h.s.LastLine, 1);
    EXPECT_EQ(h.s.TapeExpr[0], "100");
    EXPECT_EQ(h.s.GrandTotal, A("105"));
}

// The lines may fill the tape up to line 99, which is then the new line.
TEST(Paste, AColumnMayFillTheTapeToItsLastNewLine) {
    Harness h;
    h.setTape(std::vector<std::pair<std::string, std::string>>(97, {"1", "1"}));
    paste(h, "1\n2");
    EXPECT_EQ(h.s.LastLine, 98);
    EXPECT_EQ(h.s.CurLine, 99);
    EXPECT_EQ(h.s.TopLine, 93);
    EXPECT_EQ(h.errors(), 0);
}

TEST(Paste, AColumnScrollsTheViewToItsEnd) {
    Harness h;
    h.setTape({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}});
    paste(h, "5\n6\n7\n8");
    EXPECT_EQ(h.s.CurLine, 8);
    EXPECT_EQ(h.s.TopLine, 2);
    EXPECT_EQ(h.plat.eqaWin[5], " 8");
    EXPECT_EQ(h.plat.eqaWin[6], " ==");
}

// Whatever is refused sounds the error, says why, and leaves the tape, the
// total and the edit line as they were.
TEST(Paste, WhatIsRefusedChangesNothing) {
    struct {
        const char* name;
        int lines; // on the tape, each worth 1
        std::optional<std::string> clipboard;
        Refusal why;
    } cases[] = {
        {"a text that is no amount", 2, "hello", Refusal::PastedNoAmount},
        {"a comma that could be read two ways", 2, "1,234", Refusal::AmbiguousComma},
        {"one line of a column that is no amount", 2, "5\nsix\n7", Refusal::PastedNoAmount},
        {"an empty clipboard", 2, std::nullopt, Refusal::NothingToPaste},
        {"a clipboard of empty lines", 2, "\n\n", Refusal::NothingToPaste},
        {"one amount longer than the line has room for", 2, "12345678901234567890.5",
         Refusal::PastedNoAmount},
        {"an amount of the limit", 2, "1000000000000\n1", Refusal::AmountTooLarge},
        {"a total beyond the limit", 2, "999999999999\n1", Refusal::TotalTooLarge},
        {"no room for the lines and the new line", 97, "1\n2\n3", Refusal::NoRoomForPasted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.setTape(std::vector<std::pair<std::string, std::string>>(
            static_cast<std::size_t>(c.lines), {"1", "1"}));
        h.moveTo(c.lines, c.lines > 6 ? c.lines - 6 : 0);
        paste(h, c.clipboard);
        EXPECT_EQ(h.errors(), 1);
        EXPECT_EQ(h.plat.reasons, std::vector<Refusal>{c.why});
        EXPECT_EQ(h.s.LastLine, c.lines - 1);
        EXPECT_EQ(h.s.GrandTotal, A(std::to_string(c.lines)));
        EXPECT_EQ(h.s.EditText, "");
        EXPECT_TRUE(h.s.history.undo.empty());
    }
}

} // namespace
