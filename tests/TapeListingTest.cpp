// The recorded tape printed without a window: the readable listing, the CSV
// form, and which file is printed.
#include <gtest/gtest.h>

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

StateFileContent tape(const std::vector<std::pair<std::string, std::string>>& lines,
                      const std::string& total) {
    StateFileContent content;
    for (const auto& [expr, value] : lines)
        content.lines.push_back({expr, A(value), ""});
    content.total = A(total);
    content.status = FileStatus::Whole;
    return content;
}

TEST(TapeListing, TextLinesUpLikeTheWindow) {
    struct {
        const char* name;
        StateFileContent content;
        std::string text;
    } rows[] = {
        {"three lines with a blank one",
         tape({{"12*3", "36"}, {"0", "0"}, {"10.5", "10.5"}}, "46.5"),
         "  1 12*3                            36\n"
         "  2 0                                0\n"
         "  3 10.5                            10.50\n"
         "    Total                           46.50\n"},
        {"an empty tape has a blank total, as in the window", StateFileContent{}, "    Total\n"},
        {"the widest line a commit can give",
         tape({{"-999999999999.99+0-0", "-999999999999.99"}}, "-999999999999.99"),
         "  1 -999999999999.99+0-0 -999999999999.99\n"
         "    Total                -999999999999.99\n"},
        {"four decimals shown as the window shows them, and the file's own total",
         tape({{"1/3", "0.3333"}, {"2", "2"}}, "999"),
         "  1 1/3                              0.33\n"
         "  2 2                                2\n"
         "    Total                          999\n"},
        {"an amount wider than any commit still stands apart",
         tape({{"12345678901234567890", "-8999999999999.99"}}, "-8999999999999.99"),
         "  1 12345678901234567890 -8999999999999.99\n"
         "    Total                -8999999999999.99\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TapeListingText(row.content), row.text) << row.name;
}

TEST(TapeListing, TextAmountsAreTheWindowsOwn) {
    StateFileContent content = tape({{"12*3", "36"}, {"10.5", "10.5"}, {"-1/8", "-0.13"}}, "46.37");
    std::istringstream lines(TapeListingText(content));
    std::string line;
    for (const TapeLine& l : content.lines) {
        std::getline(lines, line);
        std::string shown = FormatAmount(l.value);
        shown.erase(shown.find_last_not_of(' ') + 1);
        EXPECT_EQ(line.substr(line.size() - shown.size()), shown) << line;
        // Where the amount's last character would stand with its trailing
        // spaces: the same column on every line.
        std::size_t trailing = FormatAmount(l.value).size() - shown.size();
        EXPECT_EQ(line.size() + trailing, 3u + 21u + 17u) << line;
    }
}

TEST(TapeListing, CsvQuotesOnlyWhereNeeded) {
    struct {
        const char* name;
        StateFileContent content;
        std::string csv;
    } rows[] = {
        {"three lines with a blank one",
         tape({{"12*3", "36"}, {"0", "0"}, {"10.5", "10.5"}}, "46.5"),
         "line,expression,amount,note\r\n1,12*3,36,\r\n2,0,0,\r\n3,10.5,10.5,\r\ntotal,,46.5,\r\n"},
        {"an empty tape", StateFileContent{}, "line,expression,amount,note\r\ntotal,,0,\r\n"},
        {"negative amounts and four decimals", tape({{"-1/3", "-0.3333"}}, "-0.3333"),
         "line,expression,amount,note\r\n1,-1/3,-0.3333,\r\ntotal,,-0.3333,\r\n"},
        {"spaces inside need no quotes", tape({{"12 + 3", "15"}}, "15"),
         "line,expression,amount,note\r\n1,12 + 3,15,\r\ntotal,,15,\r\n"},
        {"a hand-edited comma, quote or trailing space is quoted",
         tape({{"1,5", "1.5"}, {"2\"", "2"}, {"3 ", "3"}}, "6.5"),
         "line,expression,amount,note\r\n1,\"1,5\",1.5,\r\n2,\"2\"\"\",2,\r\n3,\"3 \",3,\r\n"
         "total,,6.5,\r\n"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(TapeListingCsv(row.content), row.csv) << row.name;
}

const std::string OneLine = "5\r\n0\r\n0\r\n12*3\r\n36\r\n36\r\n";
const std::string OtherLine = "5\r\n0\r\n0\r\n7\r\n7\r\n7\r\n";

// The file printed is the one the window would load, and what could not be
// read is said on the error stream.
TEST(PrintTape, PrintsTheFileTheWindowWouldLoad) {
    struct {
        const char* name;
        const char* programFile; // nullptr for none
        const char* dataFile;    // nullptr for none; "dir" for a folder
        bool programWritable;
        int status;
        std::string out;
        bool complains;
    } rows[] = {
        {"the user's own tape", nullptr, "one", true, 0,
         "  1 12*3                            36\n    Total                           36\n", false},
        {"a portable copy's own file", "other", "one", true, 0,
         "  1 7                                7\n    Total                            7\n", false},
        {"a read-only copy's file seeds a first start", "other", nullptr, false, 0,
         "  1 7                                7\n    Total                            7\n", false},
        {"no tape yet", nullptr, nullptr, true, 0, "    Total\n", false},
        {"a damaged file prints what was read", nullptr, "damaged", true, 0,
         "  1 12*3                            36\n    Total                           36\n", true},
        {"something that is no file", nullptr, "dir", true, 1, "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        std::string program = dir.sub("program"), data = dir.sub("data");
        fs::create_directories(program);
        auto bytes = [](const std::string& which) {
            return which == "one"     ? OneLine
                   : which == "other" ? OtherLine
                                      : OneLine + "7\r\n"; // more than the file announced
        };
        if (row.programFile)
            WriteBytes(program + "/Pennyr20.txt", bytes(row.programFile));
        if (row.dataFile && std::string(row.dataFile) == "dir")
            fs::create_directories(data + "/Pennyr20.txt");
        else if (row.dataFile)
            WriteBytes(data + "/Pennyr20.txt", bytes(row.dataFile));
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
        if (row.complains) {
            EXPECT_NE(err.str().find(data + "/Pennyr20.txt"), std::string::npos) << err.str();
        }
    }
}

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
    EXPECT_EQ(out.str(), "line,expression,amount,note\r\n1,12*3,36,\r\ntotal,,36,\r\n");
    EXPECT_EQ(err.str(), "");
}

} // namespace
