// Notes in the tape file: written after the total, where a reader that
// takes the fields in their order never meets them, read back onto their
// lines, and a note line that does not read treated as any damaged field.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "store/StateFile.h"
#include "tests/Files.h"
#include "tests/Harness.h"
#include "tests/StateFiles.h"

namespace {

// The reading steps of a reader that knows nothing of notes: the percent,
// the setting and the last line's index, then expression and value for each
// line, then the total, one field a line; whatever follows is not read.
struct FieldsRead {
    std::string percent, mode;
    std::vector<std::pair<std::string, std::string>> lines;
    std::string total;
};

FieldsRead readFieldsInOrder(const std::string& file) {
    std::istringstream in(file);
    auto field = [&in] {
        std::string line;
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return line;
    };
    FieldsRead read;
    read.percent = field();
    read.mode = field();
    const int last = std::stoi(field());
    for (int i = 0; i <= last; ++i) {
        std::string expr = field();
        read.lines.push_back({expr, field()});
    }
    if (last >= 0)
        read.total = field();
    return read;
}

std::unique_ptr<Harness> notedTape(const TempDir& dir) {
    auto h = StartIn(dir.str());
    h->s.ConfirmMode = AskBefore::Nothing;
    for (const char* line : {"12*3", "0", "10.5"}) {
        h->type(line);
        OnKeyPress(h->s, Chr::Enter);
    }
    OnKeyDown(h->s, Vk::Home);
    h->plat.answers.emplace_back(std::string("fuel"));
    OnKeyPress(h->s, 'n');
    OnKeyDown(h->s, Vk::Down);
    OnKeyDown(h->s, Vk::Down);
    h->plat.answers.emplace_back(std::string("parking, 2 h"));
    OnKeyPress(h->s, 'n');
    return h;
}

TEST(NoteFile, NotesComeAfterTheTotalAndReadBackOntoTheirLines) {
    TempDir dir;
    auto h = notedTape(dir);
    PressRecord(*h);
    const std::string recorded = ReadBytes(dir.stateFile());
    EXPECT_EQ(recorded, Crlf({"5", "0", "2", "12*3", "36", "0", "0", "10.5", "10.5", "46.5",
                              "note 1: fuel", "note 3: parking, 2 h"}));

    auto again = StartIn(dir.str());
    EXPECT_FALSE(again->s.fileNotReadWhole);
    EXPECT_TRUE(again->plat.told.empty());
    EXPECT_EQ(again->s.LastLine, 2);
    EXPECT_EQ(again->s.TapeNote[0], "fuel");
    EXPECT_EQ(again->s.TapeNote[1], "");
    EXPECT_EQ(again->s.TapeNote[2], "parking, 2 h");
    EXPECT_EQ(again->plat.rowNotes[0], "fuel");
    EXPECT_EQ(again->plat.rowNotes[2], "parking, 2 h");

    // Recorded again unchanged, it is the same file to the byte.
    PressRecord(*again);
    EXPECT_EQ(ReadBytes(dir.stateFile()), recorded);
}

// What a reader of the fields in their order takes from a noted file is the
// very tape that the file without its notes gives.
TEST(NoteFile, AReaderThatKnowsNoNotesReadsTheSameTape) {
    TempDir dir;
    auto h = notedTape(dir);
    PressRecord(*h);
    const FieldsRead noted = readFieldsInOrder(ReadBytes(dir.stateFile()));

    TempDir plain;
    auto p = notedTape(plain);
    for (std::string& note : p->s.TapeNote)
        note.clear();
    PressRecord(*p);
    const FieldsRead unnoted = readFieldsInOrder(ReadBytes(plain.stateFile()));
    EXPECT_EQ(noted.percent, unnoted.percent);
    EXPECT_EQ(noted.mode, unnoted.mode);
    EXPECT_EQ(noted.lines, unnoted.lines);
    EXPECT_EQ(noted.total, unnoted.total);
    EXPECT_EQ(noted.total, "46.5");
}

// A note line that does not read ends the notes there, as any bad field
// ends the reading: the notes before it stand, the file counts as not read
// whole, and the first Record keeps it.
TEST(NoteFile, ANoteLineThatDoesNotReadIsDroppedAsADamagedField) {
    const std::vector<std::string> head = {"5", "1", "2", "1", "1", "2", "2", "3", "3", "6"};
    struct {
        const char* name;
        std::vector<std::string> notes;
        std::vector<std::string> kept; // the notes of lines 1 to 3 as read
        bool whole;
    } rows[] = {
        {"sound notes, an empty line between",
         {"note 1: a", "", "note 3: c"},
         {"a", "", "c"},
         true},
        {"no colon", {"note 1: a", "note 2 b"}, {"a", "", ""}, false},
        {"a line past the tape", {"note 4: d"}, {"", "", ""}, false},
        {"line 0", {"note 0: z"}, {"", "", ""}, false},
        {"the same line twice", {"note 2: b", "note 2: again"}, {"", "b", ""}, false},
        {"out of order", {"note 3: c", "note 1: a"}, {"", "", "c"}, false},
        {"an empty note", {"note 1: "}, {"", "", ""}, false},
        {"spaces around it", {"note 1:  a "}, {"", "", ""}, false},
        {"a control character", {"note 1: a\tb"}, {"", "", ""}, false},
        {"too long", {"note 1: " + std::string(61, 'y')}, {"", "", ""}, false},
        {"not a note at all", {"note 1: a", "something else"}, {"a", "", ""}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string file;
        for (const auto& line : head)
            file += line + "\r\n";
        for (const auto& line : row.notes)
            file += line + "\r\n";
        StateFileContent content = ParseStateFile(file);
        EXPECT_EQ(content.status == FileStatus::Whole, row.whole);
        ASSERT_EQ(content.lines.size(), 3u) << "every line of the tape is read";
        EXPECT_EQ(content.total, 6 * AmountScale);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(content.lines[i].note, row.kept[i]) << "line " << i + 1;
    }
}

} // namespace
