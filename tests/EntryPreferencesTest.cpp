// The preferences that change what a key does, as the core takes them from
// the state record's flags: adding-machine entry, which puts the point into
// the numbers typed without one when the line is stored, and percent as a
// desk calculator, which makes a percent of A out of A+B% and A-B%.
#include <gtest/gtest.h>

#include <string>

#include "tests/Harness.h"

namespace {

// Keys as pressed: characters as typed ("\r" is Enter), '<' Left, '^' Up.
void press(Harness& h, const std::string& keys) {
    for (char c : keys) {
        if (c == '<')
            OnKeyDown(h.s, Vk::Left);
        else if (c == '^')
            OnKeyDown(h.s, Vk::Up);
        else
            OnKeyPress(h.s, static_cast<unsigned char>(c));
    }
}

// The numbers added and subtracted get their cents; a factor or a divisor,
// and a number that was not typed whole, stay as they are.
TEST(AddingMachine, TypedNumbersAreStoredInCents) {
    struct {
        const char* keys; // then Enter
        const char* stored;
        const char* value;
    } cases[] = {
        {"1234", "12.34", "12.34"},
        {"5", ".05", "0.05"},
        {"12", ".12", "0.12"},
        {"-500", "-5.00", "-5"},
        {"1234+5", "12.34+.05", "12.39"},
        {"12.5+3", "12.5+.03", "12.53"},
        {"1234*3", "1234*3", "3702"},
        {"3*1234", "3*1234", "3702"},
        {"100/4", "100/4", "25"},
        {"1000-250*2", "10.00-250*2", "-490"},
        {"(100+250)*2", "(1.00+2.50)*2", "7"},
        {"2(3+4)", "2(.03+.04)", "0.14"},
        {"1 234 + 5", "12.34 + .05", "12.39"},
        {"12<3", ".13", "0.13"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.s.AddingMachine = true;
        press(h, std::string(c.keys) + "\r");
        EXPECT_EQ(h.s.TapeExpr[0], c.stored) << c.keys;
        EXPECT_EQ(h.s.TapeValue[0], A(c.value)) << c.keys;
        EXPECT_EQ(h.errors(), 0) << c.keys;
    }
}

TEST(AddingMachine, OnlyWhatWasTypedWhole) {
    // A line stored before the preference was on keeps its numbers when
    // edited; only what is typed now gets its point.
    Harness h;
    h.setTape({{"1234", "1234"}});
    h.s.AddingMachine = true;
    press(h, "+5\r");
    EXPECT_EQ(h.s.TapeExpr[0], "1234+.05");
    // A chained amount is the line's own, not typed.
    press(h, "+5\r");
    EXPECT_EQ(h.s.TapeExpr[1], "1234.05+.05");
    // Nor is a pasted one.
    h.plat.clipboard = "1250";
    OnKeyDown(h.s, Vk::Letter('V'), Mod::Ctrl);
    press(h, "\r");
    EXPECT_EQ(h.s.TapeExpr[2], "1250");
}

// A line the points would make too long, or that is refused, stays as
// typed; corrected, it is still read as typed.
TEST(AddingMachine, ARefusedLineKeepsWhatWasTyped) {
    struct {
        const char* keys;
        const char* correction; // then Enter
        const char* stored;
    } cases[] = {
        {"123456789+123456789", "\b\b\b\b\b\b\b\b\b\b", "1234567.89"},
        {"1234+", "\b", "12.34"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.s.AddingMachine = true;
        press(h, std::string(c.keys) + "\r");
        EXPECT_EQ(h.errors(), 1) << c.keys;
        EXPECT_EQ(h.s.LastLine, -1) << c.keys;
        EXPECT_EQ(h.s.EditText, c.keys) << c.keys;
        EXPECT_EQ(h.s.CurPos, h.s.CurLen) << c.keys;
        press(h, std::string(c.correction) + "\r");
        EXPECT_EQ(h.s.TapeExpr[0], c.stored) << c.keys;
    }
}

TEST(AddingMachine, OffStoresWhatWasTyped) {
    Harness h;
    press(h, "1234+5\r");
    EXPECT_EQ(h.s.TapeExpr[0], "1234+5");
}

// "%" after A+B or A-B takes B percent of A, in a line that says so where it
// fits and as one factor where it does not; anything else appends "/100".
TEST(DeskPercent, APercentOfTheFirstAmount) {
    struct {
        const char* keys; // then "%"
        const char* line;
        const char* value; // once entered; "" when the "%" was refused
        bool adding = false;
    } cases[] = {
        {"200-10", "200-200*10/100", "180"},
        {"200+10", "200+200*10/100", "220"},
        {"-200-10", "-200--200*10/100", "-180"},
        {"200-150", "200-200*150/100", "-100"},
        {" 200 - 10 ", "200-200*10/100", "180"},
        {"123456.78+7.5", "123456.78*1.075", "132716.04"},
        {"123456.78-7.5", "123456.78*.925", "114197.52"},
        {"12345678.9-100", "12345678.9*0", "0"},
        {"12345678901.2+1.2345", "12345678901.2+1.2345", ""},
        {"50", "50/100", "0.5"},
        {"2*3", "2*3/100", "0.06"},
        {"5+3*2", "5+3*2/100", "5.06"},
        {"5+-3", "5+-3/100", "4.97"},
        {"20000-10", "200.00-200.00*10/100", "180", true},
    };
    for (const auto& c : cases) {
        Harness h;
        h.s.DeskPercent = true;
        h.s.AddingMachine = c.adding;
        press(h, c.keys);
        press(h, "%");
        EXPECT_EQ(h.s.EditText, c.line) << c.keys;
        EXPECT_EQ(h.errors(), *c.value == '\0' ? 1 : 0) << c.keys;
        if (*c.value == '\0')
            continue;
        press(h, "\r");
        EXPECT_EQ(h.s.TapeValue[0], A(c.value)) << c.keys;
    }
}

TEST(DeskPercent, OffAppendsAHundredth) {
    Harness h;
    press(h, "200-10%");
    EXPECT_EQ(h.s.EditText, "200-10/100");
    // And on, the design's refusals stand: the cursor inside the line.
    Harness on;
    on.s.DeskPercent = true;
    press(on, "200-10<%");
    EXPECT_EQ(on.errors(), 1);
    EXPECT_EQ(on.s.EditText, "200-10");
}

} // namespace
