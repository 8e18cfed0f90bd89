// Record under a new name: asked first, so that with no answer (and in the
// driver, which has no file question) nothing happens; a file already at
// the new name is kept aside before it is replaced; the tape left keeps what
// it last recorded, and its unrecorded changes, now recorded under the new
// name, go. An unnamed tape that holds anything asks before its window
// closes, and closes recorded only once its file is written.
#include <gtest/gtest.h>

#include "commands/Record.h"
#include "commands/Undo.h"
#include "dispatch/Dispatch.h"
#include "store/CompanionFiles.h"
#include "tests/Files.h"
#include "tests/Harness.h"

namespace {

class AnsweringPlatform : public RecordingPlatform {
  public:
    std::optional<std::string> answer;
    int fileQuestions = 0;
    std::optional<std::string> askTapeFile(const std::string&) override {
        ++fileQuestions;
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
    EXPECT_EQ(plat.fileQuestions, 1);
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

// The close of an unnamed tape: what it holds, the answer to the question
// (-1 for none asked) and the file question's, and what the window does.
TEST(CloseAsks, AnUnnamedTapeThatHoldsAnything) {
    struct Row {
        const char* name;
        const char* typed; // '\n' is Enter
        int choice;
        const char* file; // in the test's folder; "" for no answer
        CloseOutcome outcome;
        bool written;
    } rows[] = {
        {"empty", "", -1, "", CloseOutcome::Close, false},
        {"a lone 0", "0", -1, "", CloseOutcome::Close, false},
        {"typed only, cancelled", "4", 2, "", CloseOutcome::StayOpen, false},
        {"closed without recording", "4\n", 1, "", CloseOutcome::Close, false},
        {"recorded", "4\n2", 0, "kept.tape", CloseOutcome::Close, true},
        {"no file given", "4\n", 0, "", CloseOutcome::StayOpen, false},
        {"a refused line", "4+", 0, "kept.tape", CloseOutcome::StayOpen, false},
        {"the Record fails", "4\n", 0, "missing/kept.tape", CloseOutcome::StayOpen, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempDir dir;
        AnsweringPlatform plat;
        State s(plat);
        TapeLocation unnamed;
        unnamed.named = true;
        LoadState(s, unnamed);
        for (const char* c = row.typed; *c != 0; ++c)
            if (*c == '\n')
                OnKeyStroke(s, Vk::Enter, Mod::None, Chr::Enter);
            else
                OnKeyPress(s, *c);
        const int lines = s.LastLine;
        const std::string edit = s.EditText;
        if (row.choice >= 0)
            plat.answers.push_back(RecordingPlatform::Answer::Choose(row.choice));
        if (*row.file != 0)
            plat.answer = dir.sub(row.file);
        plat.clearLog();
        CloseOutcome outcome = CloseOutcome::StayOpen;
        const Command ran = OnCloseAsked(s, outcome);
        EXPECT_EQ(outcome, row.outcome);
        EXPECT_EQ(plat.asked.size(), row.choice >= 0 ? 1u : 0u);
        EXPECT_EQ(plat.asked.size() == 1 ? plat.asked.front() : "",
                  row.choice >= 0 ? "This tape has no file yet. Record it before the window closes?"
                                  : "");
        EXPECT_EQ(plat.fileQuestions, row.choice == 0 ? 1 : 0);
        EXPECT_EQ(*row.file != 0 && std::filesystem::exists(dir.sub(row.file)), row.written);
        if (row.written) {
            EXPECT_EQ(ran, Command::RecordTapeAs);
            EXPECT_EQ(s.StatePath, dir.sub(row.file));
            EXPECT_EQ(ReadBytes(dir.sub(row.file)), "5\r\n1\r\n1\r\n4\r\n4\r\n2\r\n2\r\n6\r\n");
            continue;
        }
        EXPECT_EQ(ran, Command::None);
        // Left open, the tape is as it was and still has no file, so the
        // next close asks again.
        EXPECT_EQ(s.StatePath, "");
        if (row.outcome == CloseOutcome::StayOpen) {
            EXPECT_EQ(s.LastLine, lines);
            EXPECT_EQ(s.EditText, edit);
            plat.answers.push_back(RecordingPlatform::Answer::Choose(1));
            EXPECT_EQ(AskBeforeClose(s), CloseOutcome::Close);
        }
    }
}

TEST(CloseAsks, OnlyOnceAReadbackHasStopped) {
    AnsweringPlatform plat;
    State s(plat);
    LoadState(s, TapeLocation{});
    OnKeyPress(s, '4');
    s.Speaking = FlagSet;
    EXPECT_EQ(AskBeforeClose(s), CloseOutcome::AfterReadback);
    EXPECT_EQ(s.StopSpeech, FlagSet);
    EXPECT_TRUE(plat.asked.empty());
}

// Its unrecorded file keeps what a tape with a file has not recorded.
TEST(CloseAsks, NeverForATapeWithAFile) {
    TempDir dir;
    Harness h(TapeInFile(dir.sub("rent.tape"), "/nonexistent"));
    h.type("4");
    OnKeyStroke(h.s, Vk::Enter, Mod::None, Chr::Enter);
    h.type("5");
    CloseOutcome outcome = CloseOutcome::StayOpen;
    EXPECT_EQ(OnCloseAsked(h.s, outcome), Command::None);
    EXPECT_EQ(outcome, CloseOutcome::Close);
    EXPECT_TRUE(h.plat.asked.empty());
}

} // namespace
