// Record under a new name: asked first, so that with no answer (and in the
// driver, which has no file question) nothing happens; a file already at
// the new name is kept aside before it is replaced; the tape left keeps what
// it last recorded, and its unrecorded changes, now recorded under the new
// name, go.
#include <gtest/gtest.h>

#include "commands/Record.h"
#include "commands/Undo.h"
#include "store/CompanionFiles.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace {

class AnsweringPlatform : public RecordingPlatform {
  public:
    std::optional<std::string> answer;
    int asked = 0;
    std::optional<std::string> askTapeFile(const std::string&) override {
        ++asked;
        return answer;
    }
};

TEST(RecordAs, NothingHappensWithoutAnAnswer) {
    TempDir dir;
    Harness h(TapeInFile(dir.sub("rent.tape"), "/nonexistent"));
    h.type("5");
    OnKeyDown(h.s, Vk::Letter('S'), Mod::Ctrl | Mod::Shift);
    EXPECT_EQ(h.s.LastLine, -1) << "the line typed is not stored";
    EXPECT_EQ(h.s.EditText, "5");
    EXPECT_EQ(h.s.StatePath, dir.sub("rent.tape"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(RecordAs, TheNewNameKeepsWhatWasThereAndTheOldTapeItsOwn) {
    TempDir dir;
    const std::string rent = dir.sub("rent.tape"), june = dir.sub("june.tape");
    WriteBytes(rent, "5\r\n1\r\n0\r\n4\r\n4\r\n4\r\n");
    WriteBytes(june, "someone's june\r\n");
    AnsweringPlatform plat;
    State s(plat);
    LoadState(s, TapeInFile(rent, "/nonexistent"));
    OfferUnrecorded(s);
    OnKeyDown(s, Vk::End);
    OnKeyPress(s, '6');
    OnKeyStroke(s, Vk::Enter, Mod::None, Chr::Enter);
    ASSERT_EQ(ReadBytes(UnrecordedPath(rent)).substr(0, 9), "5\r\n1\r\n1\r\n");
    plat.answer = june;
    OnKeyDown(s, Vk::Letter('S'), Mod::Ctrl | Mod::Shift);
    EXPECT_EQ(plat.asked, 1);
    EXPECT_EQ(s.StatePath, june);
    EXPECT_EQ(ReadBytes(june), "5\r\n1\r\n1\r\n4\r\n4\r\n6\r\n6\r\n10\r\n");
    EXPECT_EQ(ReadBytes(rent), "5\r\n1\r\n0\r\n4\r\n4\r\n4\r\n");
    EXPECT_FALSE(std::filesystem::exists(UnrecordedPath(rent)));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("june.replaced-")) {
            ++kept;
            EXPECT_EQ(ReadBytes(entry.path()), "someone's june\r\n");
        }
    EXPECT_EQ(kept, 1);
}

} // namespace
