// The command line as the program reads it: its own options from the table,
// the toolkit's passed on to the window, everything else refused with one
// line; what --help and --version say; and where the recordings are found.
#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

#include "host/CommandLine.h"
#include "host/DesktopPaths.h"
#include "tests/Files.h"

namespace {

// Feeds lists of words to ParseCommandLine through one helper and compares the mode, refusal,
// toolkit words, options and files that come back. A table of whole command lines fixes the exact
// answers and messages, while a later test builds its lines from ProgramOptions, so an entry added
// there is tried without a new row. The help text is checked against that same table and the
// version text line by line. The search for the wave directory runs on real folders made in a
// scratch directory. The tests share nothing but the option table, so their order does not matter.
CommandLine parse(const std::vector<std::string>& words) {
    // The views point into the caller's words and copy nothing. Several tests read the CommandLine
    // after the braced list they passed is gone, so the result has to own whatever text it keeps.
    std::vector<std::string_view> args(words.begin(), words.end());
    return ParseCommandLine(args);
}

using Words = std::vector<std::string>;

// Each row gives the whole outcome of one command line, and a field left out expects its default.
// A row with no refusal therefore also checks that no message was set, and one with no toolkit
// words that nothing is passed on to the window.
TEST(CommandLine, ReadsEachLineAsTheUserMeansIt) {
    struct {
        const char* name;
        Words args;
        // The mode follows a fixed rank and not the order of the words: help wins over version,
        // and version over the tape. So --version --help gives Help, and --print-tape --version
        // gives Version.
        Mode mode;
        std::string refusal = "";
        // Toolkit words are expected in one form however they were typed, with a single dash and
        // the value as a word of its own: --platform=wayland comes back as -platform, wayland.
        Words toolkit = {};
        bool csv = false;
        // Files keep the order in which they were typed, with the options and their values taken
        // out from among them: a.tape -style Fusion b/c.txt leaves a.tape, b/c.txt.
        Words files = {};
    } rows[] = {
        {.name = "nothing opens the window", .args = {}, .mode = Mode::Window},
        {.name = "long help", .args = {"--help"}, .mode = Mode::Help},
        {.name = "short help", .args = {"-h"}, .mode = Mode::Help},
        {.name = "version", .args = {"--version"}, .mode = Mode::Version},
        {.name = "tape as text", .args = {"--print-tape"}, .mode = Mode::PrintTape},
        {.name = "tape as CSV",
         .args = {"--print-tape", "--csv"},
         .mode = Mode::PrintTape,
         .csv = true},
        {.name = "CSV named first",
         .args = {"--csv", "--print-tape"},
         .mode = Mode::PrintTape,
         .csv = true},
        {.name = "help before version", .args = {"--version", "--help"}, .mode = Mode::Help},
        {.name = "version before the tape",
         .args = {"--print-tape", "--version"},
         .mode = Mode::Version},
        {.name = "an option twice",
         .args = {"--print-tape", "--print-tape"},
         .mode = Mode::PrintTape},
        {.name = "-- alone", .args = {"--"}, .mode = Mode::Window},
        {.name = "-- after the options", .args = {"--print-tape", "--"}, .mode = Mode::PrintTape},

        {.name = "CSV without the tape",
         .args = {"--csv"},
         .mode = Mode::Refused,
         .refusal = "option '--csv' works only with '--print-tape'"},
        {.name = "after -- every word is a tape file",
         .args = {"--", "--help"},
         .mode = Mode::Window,
         .files = {"--help"}},
        {.name = "after -- not even the toolkit's",
         .args = {"--", "-platform", "offscreen"},
         .mode = Mode::Window,
         .files = {"-platform", "offscreen"}},
        {.name = "a word is a tape file",
         .args = {"rent.tape"},
         .mode = Mode::Window,
         .files = {"rent.tape"}},
        {.name = "several tapes, among the options",
         .args = {"a.tape", "-style", "Fusion", "b/c.txt"},
         .mode = Mode::Window,
         .toolkit = {"-style", "Fusion"},
         .files = {"a.tape", "b/c.txt"}},
        {.name = "the tape printed is the one named",
         .args = {"--print-tape", "--csv", "rent.tape"},
         .mode = Mode::PrintTape,
         .csv = true,
         .files = {"rent.tape"}},
        {.name = "a line added to a tape",
         .args = {"--add", "12.50", "rent.tape"},
         .mode = Mode::Add,
         .files = {"rent.tape"}},
        {.name = "lines from standard input, to the default tape",
         .args = {"--add", "-"},
         .mode = Mode::Add},
        {.name = "an expression that starts with a minus sign is --add's",
         .args = {"--add", "-5"},
         .mode = Mode::Add},
        {.name = "a new tape", .args = {"--new"}, .mode = Mode::Window},
        {.name = "two tapes printed at once",
         .args = {"--print-tape", "a.tape", "b.tape"},
         .mode = Mode::Refused,
         .refusal = "option '--print-tape' takes one tape file, not 2"},
        {.name = "lines added to two tapes",
         .args = {"--add", "1", "a.tape", "b.tape"},
         .mode = Mode::Refused,
         .refusal = "option '--add' takes one tape file, not 2"},
        {.name = "lines added and a tape printed",
         .args = {"--add", "1", "--print-tape"},
         .mode = Mode::Refused,
         .refusal = "options '--add' and '--print-tape' do not go together"},
        {.name = "a new tape is no file's",
         .args = {"--new", "a.tape"},
         .mode = Mode::Refused,
         .refusal = "option '--new' takes no tape file"},
        {.name = "nor a line's",
         .args = {"--new", "--add", "1"},
         .mode = Mode::Refused,
         .refusal = "option '--new' works only with the window"},
        {.name = "a lone dash",
         .args = {"-"},
         .mode = Mode::Refused,
         .refusal = "unexpected argument '-'"},
        {.name = "an empty word",
         .args = {""},
         .mode = Mode::Refused,
         .refusal = "unexpected argument ''"},
        {.name = "unknown long",
         .args = {"--bogus"},
         .mode = Mode::Refused,
         .refusal = "unknown option '--bogus'"},
        {.name = "unknown short",
         .args = {"-x"},
         .mode = Mode::Refused,
         .refusal = "unknown option '-x'"},
        {.name = "a longer name",
         .args = {"--versions"},
         .mode = Mode::Refused,
         .refusal = "unknown option '--versions'"},
        {.name = "three dashes",
         .args = {"---platform", "x"},
         .mode = Mode::Refused,
         .refusal = "unknown option '---platform'"},
        {.name = "a value for a flag",
         .args = {"--help=all"},
         .mode = Mode::Refused,
         .refusal = "option '--help' takes no value"},
        {.name = "a value for --csv",
         .args = {"--print-tape", "--csv=yes"},
         .mode = Mode::Refused,
         .refusal = "option '--csv' takes no value"},
        {.name = "a known option does not save an unknown one",
         .args = {"--version", "--bogus"},
         .mode = Mode::Refused,
         .refusal = "unknown option '--bogus'"},
        {.name = "nor does help after it",
         .args = {"--bogus", "--help"},
         .mode = Mode::Refused,
         .refusal = "unknown option '--bogus'"},

        {.name = "platform",
         .args = {"-platform", "wayland"},
         .mode = Mode::Window,
         .toolkit = {"-platform", "wayland"}},
        {.name = "platform with two dashes and =",
         .args = {"--platform=wayland"},
         .mode = Mode::Window,
         .toolkit = {"-platform", "wayland"}},
        {.name = "style and session",
         .args = {"-style", "Fusion", "-session", "s1"},
         .mode = Mode::Window,
         .toolkit = {"-style", "Fusion", "-session", "s1"}},
        // The window keeps its layout from left to right, and says so.
        {.name = "reverse is refused with its reason",
         .args = {"-style", "Fusion", "-reverse"},
         .mode = Mode::Refused,
         .refusal = "option '-reverse' is not taken: the window is laid out from left to right in "
                    "every language, as its amounts are"},
        {.name = "with two dashes too",
         .args = {"--reverse"},
         .mode = Mode::Refused,
         .refusal = "option '--reverse' is not taken: the window is laid out from left to right "
                    "in every language, as its amounts are"},
        {.name = "style with =",
         .args = {"-style=Fusion"},
         .mode = Mode::Window,
         .toolkit = {"-style", "Fusion"}},
        {.name = "display and geometry",
         .args = {"-display", ":1", "-geometry", "+10+20"},
         .mode = Mode::Window,
         .toolkit = {"-display", ":1", "-geometry", "+10+20"}},
        {.name = "window geometry",
         .args = {"--qwindowgeometry", "300x200+0+0"},
         .mode = Mode::Window,
         .toolkit = {"-qwindowgeometry", "300x200+0+0"}},
        {.name = "a value is the next word, whatever it is",
         .args = {"-qwindowtitle", "--help"},
         .mode = Mode::Window,
         .toolkit = {"-qwindowtitle", "--help"}},
        {.name = "the toolkit's options do not stop the tape",
         .args = {"-platform", "offscreen", "--print-tape"},
         .mode = Mode::PrintTape,
         .toolkit = {"-platform", "offscreen"}},
        {.name = "a toolkit option without its value",
         .args = {"-platform"},
         .mode = Mode::Refused,
         .refusal = "option '-platform' needs a value"},
        {.name = "a toolkit flag with a value",
         .args = {"-nograb=yes"},
         .mode = Mode::Refused,
         .refusal = "option '-nograb' takes no value"},
    };
    // The checks are EXPECTs that print the row's name, so one wrong row is reported and the rest
    // still run.
    for (const auto& row : rows) {
        const CommandLine line = parse(row.args);
        EXPECT_EQ(line.mode, row.mode) << row.name;
        EXPECT_EQ(line.refusal, row.refusal) << row.name;
        // This holds for refused lines too: -style Fusion -reverse is refused at its last word,
        // and the style read before it must not be left in the result.
        EXPECT_EQ(line.toolkitArgs, row.toolkit) << row.name;
        // A refused line reports no CSV either, even when the word was there: --csv alone is
        // refused for want of --print-tape and is expected to read as not given.
        EXPECT_EQ(line.has(Option::Csv), row.csv) << row.name;
        // A refusal promises nothing about the files. With --print-tape a.tape b.tape the names
        // may or may not be kept, so they are compared only when the line was accepted.
        if (row.mode != Mode::Refused) {
            EXPECT_EQ(line.files, row.files) << row.name;
        }
    }
}

// Finds the word to type for an option, which the table gives only as an enum value in an entry's
// needs. An option with no entry gives an empty string; put on a command line, that is refused as
// an unexpected argument, so the test using it fails rather than passes by chance.
std::string nameOf(Option option) {
    for (const OptionEntry& entry : ProgramOptions)
        if (entry.option == option)
            return std::string(entry.name);
    return "";
}

// Covers an option that has a value, needs another option and excludes a third, all at once.
TEST(CommandLine, ThePdfTakesItsFileAndNeverTheCsv) {
    const CommandLine pdf = parse({"--print-tape", "--pdf", "--tape.pdf"});
    EXPECT_EQ(pdf.mode, Mode::PrintTape);
    EXPECT_EQ(pdf.value(Option::Pdf), "--tape.pdf") << "the value is the next word, whatever it is";
    // The needed option may come last: needs are judged on the whole line, not at the moment --pdf
    // is read.
    EXPECT_EQ(parse({"--pdf=a.pdf", "--unrecorded", "--print-tape"}).value(Option::Pdf), "a.pdf");
    EXPECT_TRUE(parse({"--print-tape", "--unrecorded"}).has(Option::Unrecorded));
    // Both orders and both ways of giving the value must end in the same message, which names
    // --csv first even where --pdf was typed first.
    for (const Words& words : {Words{"--print-tape", "--csv", "--pdf", "a.pdf"},
                               Words{"--pdf=a.pdf", "--print-tape", "--csv"}}) {
        const CommandLine both = parse(words);
        EXPECT_EQ(both.mode, Mode::Refused);
        EXPECT_EQ(both.refusal, "options '--csv' and '--pdf' do not go together");
    }
}

// Read off the table, so that an option added to it is held to the same
// rules: it takes its value as the next word or after "=", refuses one it
// does not take, and works only with the option it needs.
TEST(CommandLine, EveryOptionOfTheTableKeepsItsRules) {
    for (const OptionEntry& entry : ProgramOptions) {
        const std::string name(entry.name);
        // The needed option is typed as a bare word. This works while it takes no value and needs
        // nothing itself; otherwise it would swallow the next word or be refused on its own
        // account.
        const Words needed = entry.needs ? Words{nameOf(*entry.needs)} : Words{};
        auto with = [&needed](Words words) {
            // The needed option goes in front. Behind a name tried without its value it would be
            // taken as that value: --pdf --print-tape would give a file called --print-tape
            // instead of the refusal expected below.
            words.insert(words.begin(), needed.begin(), needed.end());
            return parse(words);
        };
        const Words given = entry.takesValue ? Words{name, "x"} : Words{name};
        // The option is first tried without the one it needs. For --csv the line is just --csv,
        // and the message must name --print-tape. The test of needs also guards needed[0], as the
        // list is empty for other entries.
        if (entry.needs) {
            EXPECT_EQ(parse(given).refusal,
                      "option '" + name + "' works only with '" + needed[0] + "'");
        }

        const CommandLine line = with(given);
        EXPECT_NE(line.mode, Mode::Refused) << name << ": " << line.refusal;
        EXPECT_TRUE(line.has(entry.option)) << name;
        if (entry.takesValue) {
            EXPECT_EQ(line.value(entry.option), "x") << name;
            EXPECT_EQ(with({name + "=x"}).value(entry.option), "x") << name;
            // The name is the last word here, so there is nothing after it to take as the value.
            EXPECT_EQ(with({name}).refusal, "option '" + name + "' needs a value");
        } else {
            EXPECT_EQ(with({name + "=x"}).refusal, "option '" + name + "' takes no value");
        }
        // The short name is tried alone, with no value after it, so this check suits entries that
        // are plain flags, as -h is.
        if (!entry.shortName.empty()) {
            EXPECT_TRUE(with({std::string(entry.shortName)}).has(entry.option)) << entry.shortName;
        }
    }
}

// Either a platform or a display counts, with one dash or two and with the value after a space or
// an equals sign. Even offscreen counts as named, while a style says nothing about where the
// window goes.
TEST(CommandLine, TheWindowNeedsNoDisplayInTheEnvironmentWhenOneIsNamed) {
    EXPECT_FALSE(parse({}).displayNamed);
    EXPECT_FALSE(parse({"-style", "Fusion"}).displayNamed);
    EXPECT_TRUE(parse({"-platform", "offscreen"}).displayNamed);
    EXPECT_TRUE(parse({"--display=:3"}).displayNamed);
    // A value that happens to read "-display" names nothing.
    EXPECT_FALSE(parse({"-qwindowtitle", "-display"}).displayNamed);
}

TEST(CommandLine, HelpFitsATerminalAndNamesEveryOption) {
    const std::string help = HelpText();
    std::istringstream lines(help);
    std::string line;
    // The limit leaves one column free on a terminal of 80. The size is counted in bytes, so a
    // character outside ASCII would count for more than the one column it fills.
    while (std::getline(lines, line))
        EXPECT_LE(line.size(), 79u) << line;
    EXPECT_TRUE(help.starts_with("Usage: pennyrow [OPTION]... [FILE]...\n"));
    for (const OptionEntry& entry : ProgramOptions) {
        // The spaces on both sides keep a name from being found inside a longer one. They also fix
        // the layout: a name at the very start or end of a line, or followed by a comma, is not
        // found.
        EXPECT_NE(help.find(" " + std::string(entry.name) + " "), std::string::npos) << entry.name;
        if (!entry.shortName.empty()) {
            EXPECT_NE(help.find(" " + std::string(entry.shortName) + ","), std::string::npos);
        }
    }
    for (const char* toolkit : {"-platform", "-display", "-style", "-reverse", "-geometry"})
        EXPECT_NE(help.find(toolkit), std::string::npos) << toolkit;
    // The two spaces after the dashes pick out the entry for -- itself, since the dashes alone
    // would match every long option. The data path is looked for with its variable unexpanded, so
    // the text does not depend on the environment.
    for (const char* said : {"--  ", "$XDG_DATA_HOME/pennyrow/Pennyr20.txt", "Exit status"})
        EXPECT_NE(help.find(said), std::string::npos) << said;
}

// The order of the first three lines is fixed. Text with fewer lines leaves the later strings
// empty, and their checks then fail.
TEST(CommandLine, VersionGivesTheCopyrightAndTheLicence) {
    std::istringstream lines(VersionText());
    std::string first, copyright, licence;
    std::getline(lines, first);
    std::getline(lines, copyright);
    std::getline(lines, licence);
    EXPECT_TRUE(first.starts_with("pennyrow ")) << first;
    // Any digit will do, so a new version number does not break the test.
    EXPECT_NE(first.find_first_of("0123456789"), std::string::npos) << first;
    EXPECT_TRUE(copyright.starts_with("Copyright (C) 20")) << copyright;
    EXPECT_TRUE(copyright.ends_with(" The Pennyrow developers")) << copyright;
    EXPECT_TRUE(licence.starts_with("License MIT")) << licence;
}

TEST(WaveDir, BesideTheProgramFirstThenWhereTheInstallPutIt) {
    struct {
        const char* name;
        std::vector<std::string> folders; // made under the scratch folder
        // This is the folder the program lies in, not the program file. Like the expected path, it
        // is relative to the scratch folder.
        std::string program;
        // The answer need not exist. With no recordings in either place the path beside the
        // program comes back, as copy/Pnwave does although only copy is made.
        std::string expected;
    } rows[] = {
        {"build tree", {"build/bin/Pnwave"}, "build/bin", "build/bin/Pnwave"},
        {"installed",
         {"usr/lib/pennyrow", "usr/share/pennyrow/Pnwave"},
         "usr/lib/pennyrow",
         "usr/share/pennyrow/Pnwave"},
        {"a portable copy inside an install",
         {"usr/lib/pennyrow/Pnwave", "usr/share/pennyrow/Pnwave"},
         "usr/lib/pennyrow",
         "usr/lib/pennyrow/Pnwave"},
        {"neither", {"copy"}, "copy", "copy/Pnwave"},
        {"only the data of its own prefix",
         {"usr/local/lib/other", "usr/share/pennyrow/Pnwave"},
         "usr/local/lib/other",
         "usr/local/lib/other/Pnwave"},
    };
    // The search asks about paths through this function and picks the mode itself. Here it asks
    // the real file system, where access returns 0 on success, hence the comparison.
    auto canAccess = [](const std::string& path, int mode) {
        return access(path.c_str(), mode) == 0;
    };
    for (const auto& row : rows) {
        // A new scratch folder for each row keeps the directories of one row from being found in
        // the next.
        TempDir dir;
        for (const std::string& folder : row.folders)
            std::filesystem::create_directories(dir.path() / folder);
        // From usr/lib/pennyrow the second place is two levels up and then share/pennyrow/Pnwave,
        // used only when there is none beside the program. From usr/local/lib/other the same steps
        // lead to usr/local/share, which is not there, and the recordings under usr/share must not
        // be picked up.
        EXPECT_EQ(WaveDirFor(dir.sub(row.program), canAccess), dir.sub(row.expected)) << row.name;
    }
}

} // namespace
