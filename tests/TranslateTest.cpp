// The words of the Qt-free layers in another language: every text is its
// English until a translator is named; a translation may put the parts of a
// sentence in another order and spell them with letters of more than one
// byte, and says a count in its own forms. The window's own tests check
// the real catalogues; these check what the core does with any translation.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "host/Readings.h"
#include "store/TapeListing.h"
#include "tape/Translate.h"
#include "tests/Harness.h"

namespace {

// A catalogue of a few texts, as lrelease would make it: the number and the
// expression the other way round, guillemets and accented letters, and one
// form for the count 0 apart from the others.
std::string translated(const char* context, const char* source, const char* /*disambiguation*/,
                       int n) {
    static const std::map<std::pair<std::string, std::string>, std::string> texts{
        {{"Readings", "Line %1: %2"}, "«%2» à la ligne %1"},
        {{"Readings", "Total %1"}, "Totàl %1"},
        {{"Readings", "Subtotal of line %1: %2"}, "Sous-totàl de la ligne %1 : %2"},
        {{"Listing", "Total, 1 item"}, "Tötäl, 1 ïtem"},
    };
    if (std::string(context) == "Listing" && std::string(source) == "Total, %n items")
        return n == 0 ? "Tötäl, kein ïtem" : "Tötäl, %n ïtems";
    const auto found = texts.find({context, source});
    return found == texts.end() ? "" : found->second;
}

class Translate : public ::testing::Test {
  protected:
    void TearDown() override { SetTranslator(nullptr); }
};

TEST_F(Translate, EveryTextIsItsEnglishUntilATranslatorIsNamed) {
    EXPECT_EQ(Tr("Readings", "Empty row"), "Empty row");
    EXPECT_EQ(Tr("Listing", "Total, %n items", nullptr, 12), "Total, 12 items");
    SetTranslator(&translated);
    EXPECT_EQ(Tr("Readings", "Total %1"), "Totàl %1");
    // A text the catalogue lacks stays English.
    EXPECT_EQ(Tr("Readings", "Empty row"), "Empty row");
    SetTranslator(nullptr);
    EXPECT_EQ(Tr("Readings", "Total %1"), "Total %1");
}

TEST_F(Translate, FillPutsEachPartWhereItsNumberStandsInOnePass) {
    struct {
        const char* name;
        const char* pattern;
        std::string filled;
    } rows[] = {
        {"in order", "%1 to %2", "a to b"},
        {"the other way round", "%2, then %1", "b, then a"},
        {"twice", "%1 and %1", "a and a"},
        // A part that holds a number sign of its own is not filled again.
        {"a part's own %2 stays", "%1: %2", "a: b"},
        {"a percent sign before a space", "%1 % of %2", "a % of b"},
        {"a number with no part", "%3 stays", "%3 stays"},
        {"a sign at the end", "100%", "100%"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Fill(row.pattern, "a", "b"), row.filled) << row.name;
    EXPECT_EQ(Fill("%1: %2", "rent %2", 15), "rent %2: 15");
}

TEST_F(Translate, ACountIsSaidInTheTranslationsFormForIt) {
    SetTranslator(&translated);
    EXPECT_EQ(Tr("Listing", "Total, %n items", nullptr, 0), "Tötäl, kein ïtem");
    EXPECT_EQ(Tr("Listing", "Total, %n items", nullptr, 3), "Tötäl, 3 ïtems");
}

// The printed tape keeps its columns in characters: the total line's words
// with letters of two bytes push the amount no further right than English
// words of as many letters would.
TEST_F(Translate, ThePrintedTotalLinesUpInCharacters) {
    StateFileContent content;
    content.lines = {{"12*3", A("36"), ""}, {"10.5", A("10.5"), ""}};
    content.total = A("46.5");
    content.status = FileStatus::Whole;
    std::string english = TapeListingText(content);
    const std::size_t words = english.find("Total, 2 items");
    ASSERT_NE(words, std::string::npos) << english;
    SetTranslator(&translated);
    EXPECT_EQ(TapeListingText(content), english.replace(words, 14, "Tötäl, 2 ïtems"));
    // The CSV is for other programs: its words stay as they are.
    EXPECT_NE(TapeListingCsv(content).find("total,2 items,46.5,,"), std::string::npos);
}

// The caret of the current line stands on the expression wherever the
// translation puts it, counted in characters as the screen reader counts.
TEST_F(Translate, TheCaretFollowsTheExpressionInTheTranslatedReading) {
    Harness h;
    h.setTape({{"10", "10"}, {"4", "4"}});
    h.moveTo(1, 0);
    h.setEdit("4+1");
    SetTranslator(&translated);
    EXPECT_EQ(EditLineReading(h.s), "«4+1» à la ligne 2, editing; stored 4, 4, balance 14");
    // "«" is one character of two bytes: the expression starts at the second.
    EXPECT_EQ(CurrentLineCaret(h.s), 1 + h.s.CurPos);
    OnKeyStroke(h.s, 0, Mod::None, 't');
    const std::string reading = CurrentLineReading(h.s);
    EXPECT_TRUE(reading.starts_with("Sous-totàl de la ligne 2 : 5. «4+1» à la ligne 2")) << reading;
    // "Sous-totàl de la ligne 2 : 5. " is 30 characters (31 bytes), then "«".
    EXPECT_EQ(CurrentLineCaret(h.s), 31 + h.s.CurPos);
}

} // namespace
