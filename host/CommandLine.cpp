#include "host/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "tape/Translate.h"
#include "tape/Utf8.h"

namespace {

struct ToolkitOption {
    std::string_view name; // without its dash
    bool takesValue;
    // Why the window does not take it, for an option it refuses.
    const char* refusal = nullptr;
};

// The toolkit's standard options on Linux: those of QGuiApplication and
// QApplication, then those of the X11 platform. The toolkit reads each with
// one dash or two, and its value as the next word.
constexpr ToolkitOption ToolkitOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    // The tape's columns, the amounts, the guide lines between their digit
    // groups and the keypad keep their places in every language.
    {"reverse", false,
     TrMark("CommandLine", "the window is laid out from left to right in every language, as "
                           "its amounts are")},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

const OptionEntry* programOption(std::string_view name) {
    for (const OptionEntry& entry : ProgramOptions)
        if (name == entry.name || (!entry.shortName.empty() && name == entry.shortName))
            return &entry;
    return nullptr;
}

const ToolkitOption* toolkitOption(std::string_view name) {
    name.remove_prefix(name.starts_with("--") ? 2 : 1);
    for (const ToolkitOption& option : ToolkitOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

std::string quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string_view nameOf(Option option) {
    for (const OptionEntry& entry : ProgramOptions)
        if (entry.option == option)
            return entry.name;
    return "";
}

CommandLine refused(std::string why) {
    CommandLine line;
    line.mode = Mode::Refused;
    line.refusal = std::move(why);
    return line;
}

} // namespace

bool CommandLine::has(Option option) const {
    return std::any_of(given.begin(), given.end(),
                       [option](const auto& g) { return g.first == option; });
}

std::optional<std::string> CommandLine::value(Option option) const {
    for (auto g = given.rbegin(); g != given.rend(); ++g)
        if (g->first == option)
            return g->second;
    return std::nullopt;
}

namespace {

// The words of the command line, each option with its value and each tape
// file, in their order; the first word that is not taken refuses the line.
CommandLine readWords(const std::vector<std::string_view>& args) {
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // A tape file: any word that is not an option, and every word after
        // "--". A lone "-" or an empty word names no file.
        if (optionsEnded || !word.starts_with('-')) {
            if (word.empty() || word == "-")
                return refused(Fill(Tr("CommandLine", "unexpected argument %1"), quoted(word)));
            line.files.emplace_back(word);
            continue;
        }
        if (word == "-")
            return refused(Fill(Tr("CommandLine", "unexpected argument %1"), quoted(word)));
        if (word == "--") {
            optionsEnded = true;
            continue;
        }
        // "--name=value" as well as "--name value".
        const std::size_t equals = word.find('=');
        const std::string_view name = word.substr(0, equals);
        std::optional<std::string> value;
        if (equals != std::string_view::npos)
            value = std::string(word.substr(equals + 1));

        const OptionEntry* entry = programOption(name);
        const ToolkitOption* toolkit = entry ? nullptr : toolkitOption(name);
        if (!entry && !toolkit)
            return refused(Fill(Tr("CommandLine", "unknown option %1"), quoted(word)));
        if (toolkit && toolkit->refusal != nullptr)
            return refused(Fill(Tr("CommandLine", "option %1 is not taken: %2"), quoted(name),
                                Tr("CommandLine", toolkit->refusal)));
        const bool takesValue = entry ? entry->takesValue : toolkit->takesValue;
        if (!takesValue && value)
            return refused(Fill(Tr("CommandLine", "option %1 takes no value"), quoted(name)));
        if (takesValue && !value) {
            if (i + 1 == args.size())
                return refused(Fill(Tr("CommandLine", "option %1 needs a value"), quoted(name)));
            value = std::string(args[++i]);
        }
        if (entry) {
            line.given.emplace_back(entry->option, value.value_or(""));
        } else {
            line.toolkitArgs.push_back("-" + std::string(toolkit->name));
            if (toolkit->name == "platform" || toolkit->name == "display")
                line.displayNamed = true;
            if (value)
                line.toolkitArgs.push_back(*value);
        }
    }
    return line;
}

// Why the options and files read do not go together, or nothing when they
// do.
std::optional<std::string> whyNotTogether(const CommandLine& line) {
    for (const OptionEntry& entry : ProgramOptions)
        if (entry.needs && line.has(entry.option) && !line.has(*entry.needs))
            return Fill(Tr("CommandLine", "option %1 works only with %2"), quoted(entry.name),
                        quoted(nameOf(*entry.needs)));

    // The PDF is the printed form; the CSV is a form of its own.
    if (line.has(Option::Csv) && line.has(Option::Pdf))
        return Fill(Tr("CommandLine", "options %1 and %2 do not go together"), quoted("--csv"),
                    quoted("--pdf"));

    // Lines are added to one tape, and printed from one; a new tape is one
    // that has no file yet.
    if (line.has(Option::Add) && line.has(Option::PrintTape))
        return Fill(Tr("CommandLine", "options %1 and %2 do not go together"), quoted("--add"),
                    quoted("--print-tape"));
    if (line.has(Option::New) && (line.has(Option::Add) || line.has(Option::PrintTape)))
        return Fill(Tr("CommandLine", "option %1 works only with the window"), quoted("--new"));
    if (line.has(Option::New) && !line.files.empty())
        return Fill(Tr("CommandLine", "option %1 takes no tape file"), quoted("--new"));
    if ((line.has(Option::Add) || line.has(Option::PrintTape)) && line.files.size() > 1 &&
        !line.has(Option::Help) && !line.has(Option::Version))
        return Fill(Tr("CommandLine", "option %1 takes one tape file, not %2"),
                    quoted(line.has(Option::Add) ? "--add" : "--print-tape"),
                    std::to_string(line.files.size()));
    return std::nullopt;
}

} // namespace

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line = readWords(args);
    if (line.mode == Mode::Refused)
        return line;
    if (std::optional<std::string> why = whyNotTogether(line))
        return refused(std::move(*why));
    if (line.has(Option::Help))
        line.mode = Mode::Help;
    else if (line.has(Option::Version))
        line.mode = Mode::Version;
    else if (line.has(Option::PrintTape))
        line.mode = Mode::PrintTape;
    else if (line.has(Option::Add))
        line.mode = Mode::Add;
    return line;
}

namespace {

// The column where what an option does starts, and the terminal's width
// that no line of the help goes past.
constexpr std::size_t HelpColumn = 20;
constexpr std::size_t HelpWidth = 79;

// One option's lines of the help: its names, then from the help's column
// what it does, its words carried to lines of their own below when a
// language says it at more length than one line holds.
std::string optionLines(std::string_view names, const std::string& does) {
    std::string out = "  " + std::string(names);
    out.append(HelpColumn - std::min(HelpColumn - 1, out.size()), ' ');
    std::size_t width = Utf8Characters(out);
    std::size_t from = 0;
    bool first = true;
    while (from < does.size()) {
        std::size_t to = does.find(' ', from);
        if (to == std::string::npos)
            to = does.size();
        const std::string word = does.substr(from, to - from);
        const std::size_t length = Utf8Characters(word);
        if (!first && width + 1 + length > HelpWidth) {
            out += "\n" + std::string(HelpColumn, ' ');
            width = HelpColumn;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++width;
        }
        out += word;
        width += length;
        first = false;
        from = to + 1;
    }
    return out + "\n";
}

} // namespace

std::string HelpText() {
    return Tr("CommandLine",
              "Usage: pennyrow [OPTION]... [FILE]...\n"
              "  or:  pennyrow --print-tape [--unrecorded] [--csv | --pdf OUT] [FILE]\n"
              "  or:  pennyrow --add EXPR [FILE]\n") +
           Tr("CommandLine",
              "A desktop tape calculator: type an expression, Enter adds it to the tape and\n"
              "the grand total. Without options it opens the calculator window on the\n"
              "tape in each FILE (a window each; a file not there yet is made at the first\n"
              "Record), or on the default tape.\n") +
           "\n" + optionLines("-h, --help", Tr("CommandLine", "show this help and exit")) +
           optionLines("    --version",
                       Tr("CommandLine", "show the version, copyright and licence and exit")) +
           optionLines("    --new", Tr("CommandLine",
                                       "open a window on a new tape, named at its first Record")) +
           optionLines("    --add " + Tr("CommandLine", "EXPR"),
                       Tr("CommandLine", "add EXPR to the tape as a line and print the new total; "
                                         "with - the expressions on standard input, one a line, "
                                         "all or none")) +
           optionLines("    --print-tape",
                       Tr("CommandLine", "print the recorded tape and exit, without a window")) +
           optionLines("    --csv",
                       Tr("CommandLine", "with --print-tape: print it as CSV, for a spreadsheet")) +
           optionLines(
               "    --pdf " + Tr("CommandLine", "OUT"),
               Tr("CommandLine", "with --print-tape: write it to OUT as a PDF, as printed")) +
           optionLines(
               "    --unrecorded",
               Tr("CommandLine", "with --print-tape: the changes not recorded yet instead")) +
           optionLines("    --", Tr("CommandLine", "end the options")) + "\n" +
           Tr("CommandLine",
              "The window also takes Qt's standard options, among them -platform NAME,\n"
              "-display HOST:SCREEN, -style NAME, and -geometry +X+Y for its place on\n"
              "X11 (-qwindowgeometry +X+Y elsewhere); it refuses -reverse, since it keeps\n"
              "its layout from left to right.\n") +
           "\n" +
           Tr("CommandLine",
              "The default tape is kept in $XDG_DATA_HOME/pennyrow/Pennyr20.txt (by default\n"
              "~/.local/share/pennyrow/), or in Pennyr20.txt beside the program for a\n"
              "portable copy. A tape in FILE keeps its unrecorded changes and the copies\n"
              "kept aside beside it: rent.unrecorded.tape, rent.replaced-STAMP.tape.\n"
              "With the tape's window open, --add puts the lines into the window, to be\n"
              "recorded there; otherwise it changes the file as Record does.\n") +
           "\n" +
           Tr("CommandLine",
              "Exit status: 0 when all went well; 1 when the window has no display, the\n"
              "tape file cannot be read or the output (standard output, the PDF, the\n"
              "tape) cannot be written, or --add is not accepted, with the reason; 2 for\n"
              "a command line that is refused; 3 when --unrecorded finds no unrecorded\n"
              "changes, and prints nothing.\n") +
           "\n" + Tr("CommandLine", "The manual, with the keys: man pennyrow\n");
}

std::string VersionText() {
    return "pennyrow " PENNYROW_VERSION "\n" +
           Fill(Tr("CommandLine", "Copyright (C) %1 The Pennyrow developers\n"
                                  "License MIT <https://spdx.org/licenses/MIT.html>\n"
                                  "This is free software: you are free to change and "
                                  "redistribute it.\n"
                                  "There is NO WARRANTY, to the extent permitted by law.\n"),
                PENNYROW_COPYRIGHT_YEAR);
}

std::optional<std::string> WriteStandardOutput(std::string_view text) {
    // Each call's errno is read at once, before another call can change it.
    int error = 0;
    bool failed = false;
    auto check = [&](bool ok) {
        if (!ok && !failed) {
            failed = true;
            error = errno;
        }
    };
    errno = 0;
    check(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
    check(std::fflush(stdout) == 0);
    check(std::ferror(stdout) == 0);
    check(std::fclose(stdout) == 0);
    if (!failed)
        return std::nullopt;
    return error != 0 ? std::strerror(error) : "output error";
}

void Complain(std::ostream& err, const std::string& words) {
    err << "pennyrow: " << words << "\n";
}
