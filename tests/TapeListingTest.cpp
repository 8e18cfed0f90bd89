// The recorded tape printed without a window: the readable listing, the CSV
// form, and which file is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "host/PrintTape.h"
#include "store/TapeListing.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace fs = std::filesystem;

namespace {

// Checks the printed tape byte for byte, without a window. Tapes built in memory by the helper
// below go through TapeListingText and TapeListingCsv, which must give exactly the expected text.
// The PrintTape tests start one step earlier: they write tape files into a temporary program
// folder and data folder, let LocateTape choose between them, and compare the status, the output
// and the error stream. The expected listings are shared constants, so a change to the listing's
// layout has to be made both there and in the tables.
StateFileContent tape(const std::vector<std::pair<std::string, std::string>>& lines,
                      const std::string& total) {
    StateFileContent content;
    for (const auto& [expr, value] : lines)
        content.lines.push_back({expr, A(value), ""});
    // The total is taken as given, never summed from the lines, so that a row can hold one that
    // disagrees with them.
    content.total = A(total);
    content.status = FileStatus::Whole;
    return content;
}

// The balance is summed from the lines while the last row prints the file's total: 0.3333 and 2
// give a balance of 2.33, yet the total stays 999. A line of 0 is numbered but not counted, so
// three lines give 2 items. An expression of 20 characters and an amount of 16 fill their columns
// exactly; the 17 characters of -8999999999999.99 push the rest of the line right by one and keep
// the single space between.
TEST(TapeListing, TextLinesUpLikeTheWindow) {
    struct {
        const char* name;
        StateFileContent content;
        std::string text;
    } rows[] = {
        {"three lines with a blank one",
         tape({{"12*3", "36"}, {"0", "0"}, {"10.5", "10.5"}}, "46.5"),
         "  1 12*3                            36               36\n"
         "  2 0                                0               36\n"
         "  3 10.5                            10.50            46.50\n"
         "    Total, 2 items                  46.50\n"},
        {"an empty tape has a blank total, as in the window", StateFileContent{},
         "    Total, 0 items\n"},
        {"the widest line a commit can give",
         tape({{"-999999999999.99+0-0", "-999999999999.99"}}, "-999999999999.99"),
         "  1 -999999999999.99+0-0 -999999999999.99 -999999999999.99\n"
         "    Total, 1 item        -999999999999.99\n"},
        {"the balance runs through negative amounts and back",
         tape({{"10", "10"}, {"-25", "-25"}, {"15.5", "15.5"}}, "0.5"),
         "  1 10                              10               10\n"
         "  2 -25                            -25              -15\n"
         "  3 15.5                            15.50             0.50\n"
         "    Total, 3 items                   0.50\n"},
        {"four decimals shown as the window shows them, and the file's own total",
         tape({{"1/3", "0.3333"}, {"2", "2"}}, "999"),
         "  1 1/3                              0.33             0.33\n"
         "  2 2                                2                2.33\n"
         "    Total, 2 items                 999\n"},
        {"an amount wider than any commit still stands apart",
         tape({{"12345678901234567890", "-8999999999999.99"}}, "-8999999999999.99"),
         "  1 12345678901234567890 -8999999999999.99 -8999999999999.99\n"
         "    Total, 1 item        -8999999999999.99\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TapeListingText(row.content), row.text) << row.name;
}

// The amount and the balance each in the window's form, ending in the same
// column on every line, so that their points line up.
TEST(TapeListing, TextAmountsAreTheWindowsOwn) {
    // A whole amount, one with a single decimal and a negative one below 1, since each takes a
    // different form in the column.
    StateFileContent content = tape({{"12*3", "36"}, {"10.5", "10.5"}, {"-1/8", "-0.13"}}, "46.37");
    std::istringstream lines(TapeListingText(content));
    // The 16 columns that end at `end`, where the line's dropped trailing
    // spaces count again.
    auto cell = [](std::string line, std::size_t end) {
        // The max keeps resize from ever cutting the line. It only pads: a line ending in a whole
        // balance such as 36 stops three columns short of the others, where the point and decimals
        // would be.
        line.resize(std::max(line.size(), end), ' ');
        return line.substr(end - 16, 16);
    };
    // Needs a text of at most 16 characters; a longer one would make the unsigned subtraction wrap
    // round to a huge count.
    auto padded = [](const std::string& text) { return std::string(16 - text.size(), ' ') + text; };
    // Three columns of line number, a space and 20 of expression, then a space and 16 of amount:
    // the amount ends at column 41 and the balance, after another space and 16, at 58.
    const std::size_t amountEnd = 3 + 21 + 17, balanceEnd = amountEnd + 17;
    std::string line;
    Amount balance = 0;
    for (const TapeLine& l : content.lines) {
        std::getline(lines, line);
        // Summed from the amounts themselves and formatted afterwards, so rounding for display
        // never enters the balance.
        balance += l.value;
        EXPECT_EQ(cell(line, amountEnd), padded(FormatAmount(l.value))) << line;
        EXPECT_EQ(cell(line, balanceEnd), padded(FormatAmount(balance))) << line;
    }
}

// Unlike the text listing, the CSV keeps all four decimals (-0.3333, not -0.33), gives an empty
// tape a total of 0 instead of a blank, and ends its rows with a carriage return and line feed. A
// quote inside a quoted field is doubled, so 2" becomes "2""". The note field stays empty because
// the helper gives every line an empty note.
TEST(TapeListing, CsvQuotesOnlyWhereNeeded) {
    struct {
        const char* name;
        StateFileContent content;
        std::string csv;
    } rows[] = {
        {"three lines with a blank one",
         tape({{"12*3", "36"}, {"0", "0"}, {"10.5", "10.5"}}, "46.5"),
         "line,expression,amount,balance,note\r\n1,12*3,36,36,\r\n2,0,0,36,\r\n"
         "3,10.5,10.5,46.5,\r\ntotal,2 items,46.5,,\r\n"},
        {"an empty tape", StateFileContent{},
         "line,expression,amount,balance,note\r\ntotal,0 items,0,,\r\n"},
        {"negative amounts and four decimals", tape({{"-1/3", "-0.3333"}, {"1/3", "0.3333"}}, "0"),
         "line,expression,amount,balance,note\r\n1,-1/3,-0.3333,-0.3333,\r\n"
         "2,1/3,0.3333,0,\r\ntotal,2 items,0,,\r\n"},
        {"spaces inside need no quotes", tape({{"12 + 3", "15"}}, "15"),
         "line,expression,amount,balance,note\r\n1,12 + 3,15,15,\r\ntotal,1 item,15,,\r\n"},
        {"a hand-edited comma, quote or trailing space is quoted",
         tape({{"1,5", "1.5"}, {"2\"", "2"}, {"3 ", "3"}}, "6.5"),
         "line,expression,amount,balance,note\r\n1,\"1,5\",1.5,1.5,\r\n2,\"2\"\"\",2,3.5,\r\n"
         "3,\"3 \",3,6.5,\r\ntotal,3 items,6.5,,\r\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TapeListingCsv(row.content), row.csv) << row.name;
}

// The third number is the index of the last line, 0 for a single line; after it come the
// expression, its amount and the total.
const std::string OneLine = "5\r\n0\r\n0\r\n12*3\r\n36\r\n36\r\n";
const std::string OtherLine = "5\r\n0\r\n0\r\n7\r\n7\r\n7\r\n";
const std::string OneLineListing = "  1 12*3                            36               36\n"
                                   "    Total, 1 item                   36\n";
const std::string OtherLineListing = "  1 7                                7                7\n"
                                     "    Total, 1 item                    7\n";

// The file printed is the one the window would load, and what could not be
// read is said on the error stream.
TEST(PrintTape, PrintsTheFileTheWindowWouldLoad) {
    // The first three rows settle the choice of file: a writable program folder wins when it holds
    // a tape, the data folder's tape is used when it does not, and a program folder that cannot be
    // written still supplies its tape when the data folder has none. A damaged file keeps status 0
    // and complains; status 1 is for a tape that could not be read at all.
    struct {
        const char* name;
        const char* programFile; // nullptr for none
        const char* dataFile;    // nullptr for none; "dir" for a folder
        bool programWritable;
        int status;
        std::string out;
        bool complains;
    } rows[] = {
        {"the user's own tape", nullptr, "one", true, 0, OneLineListing, false},
        {"a portable copy's own file", "other", "one", true, 0, OtherLineListing, false},
        {"a read-only copy's file seeds a first start", "other", nullptr, false, 0,
         OtherLineListing, false},
        {"no tape yet", nullptr, nullptr, true, 0, "    Total, 0 items\n", false},
        {"a damaged file prints what was read", nullptr, "damaged", true, 0, OneLineListing, true},
        {"something that is no file", nullptr, "dir", true, 1, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::string program = dir.sub("program"), data = dir.sub("data");
        fs::create_directories(program);
        auto bytes = [](const std::string& which) {
            // Any name but "one" and "other" gives the damaged bytes: a whole one-line tape
            // followed by a surplus line.
            return which == "one"     ? OneLine
                   : which == "other" ? OtherLine
                                      : OneLine + "7\r\n"; // more than the file announced
        };
        if (row.programFile)
            WriteBytes(program + "/Pennyr20.txt", bytes(row.programFile));
        // A folder under the tape's own name exists but cannot be read as a file.
        if (row.dataFile && std::string(row.dataFile) == "dir")
            fs::create_directories(data + "/Pennyr20.txt");
        else if (row.dataFile)
            WriteBytes(data + "/Pennyr20.txt", bytes(row.dataFile));
        // Whether the program folder is writable comes from the row, not from its real mode, so
        // the result is the same for the superuser, whom modes do not stop. Every other question
        // goes to the real file system, where the files written above are found.
        auto canAccess = [&](const std::string& path, int mode) {
            if (path == program && mode == W_OK)
                return row.programWritable;
            return access(path.c_str(), mode) == 0;
        };
        std::ostringstream out, err;
        int status =
            PrintTape(LocateTape(program, data, program + "/Pnwave", canAccess), false, out, err);
        EXPECT_EQ(status, row.status);
        EXPECT_EQ(out.str(), row.out);
        EXPECT_EQ(!err.str().empty(), row.complains) << err.str();
        // Both rows that complain have their tape in the data folder, so that is the path the
        // message must name.
        if (row.complains) {
            EXPECT_NE(err.str().find(data + "/Pennyr20.txt"), std::string::npos) << err.str();
        }
    }
}

// The program folder is not created here, so the tape in the data folder is the one printed. The
// true passed to PrintTape asks for CSV, and a tape read whole must leave the error stream empty.
TEST(PrintTape, CsvOfTheSameFile) {
    TempDir dir;
    WriteBytes(dir.sub("data/Pennyr20.txt"), OneLine);
    std::ostringstream out, err;
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    const TapeLocation where =
        LocateTape(dir.sub("program"), dir.sub("data"), dir.sub("program/Pnwave"), canAccess);
    EXPECT_EQ(PrintTape(where, true, out, err), 0);
    EXPECT_EQ(out.str(),
              "line,expression,amount,balance,note\r\n1,12*3,36,36,\r\ntotal,1 item,36,,\r\n");
    EXPECT_EQ(err.str(), "");
}

} // namespace
