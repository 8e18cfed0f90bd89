// The program's command line, read whole before anything starts. Its own
// options come from one table; the toolkit's standard options (-platform,
// -style, -display, ...) are set aside for the window; anything else refuses
// the whole line, so that a mistyped option never opens a window. Any other
// word is a tape file to open (or to print, or to add to).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Option { Help, Version, PrintTape, Csv, Pdf, Unrecorded, Add, New };

struct OptionEntry {
    Option option;
    std::string_view name;      // "--print-tape"
    std::string_view shortName; // "-h", or "" when there is none
    bool takesValue;            // FILE after it, or after "="
    // The option this one only works with, if any.
    std::optional<Option> needs;
};

inline constexpr OptionEntry ProgramOptions[] = {
    {Option::Help, "--help", "-h", false, std::nullopt},
    {Option::Version, "--version", "", false, std::nullopt},
    {Option::PrintTape, "--print-tape", "", false, std::nullopt},
    {Option::Csv, "--csv", "", false, Option::PrintTape},
    {Option::Pdf, "--pdf", "", true, Option::PrintTape},
    {Option::Unrecorded, "--unrecorded", "", false, Option::PrintTape},
    {Option::Add, "--add", "", true, std::nullopt},
    {Option::New, "--new", "", false, std::nullopt},
};

// What the command line asks for: the first of these that it names, the
// window when it names none.
enum class Mode { Window, Help, Version, PrintTape, Add, Refused };

struct CommandLine {
    Mode mode = Mode::Window;
    // The program's own options in the order given, each with its value
    // ("" for one that takes none).
    std::vector<std::pair<Option, std::string>> given;
    // The tape files named, in the order given: a window each, or the one
    // tape --print-tape prints or --add adds to; none for the default tape.
    std::vector<std::string> files;
    // The toolkit's options as the toolkit reads them ("-platform",
    // "wayland"), to start the window with.
    std::vector<std::string> toolkitArgs;
    // Whether they tell the toolkit which display to use (-platform or
    // -display), so that none need be named in the environment.
    bool displayNamed = false;
    // For Mode::Refused: the one line that says why.
    std::string refusal;

    bool has(Option option) const;
    // The value given last, as with any repeated option.
    std::optional<std::string> value(Option option) const;
};

// `args` are the arguments after the program's name.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// What --help and --version print.
std::string HelpText();
std::string VersionText();

// Writes the text to standard output and closes it, the last thing before
// exiting. Returns why the text did not all arrive (a full disk, a closed
// descriptor), or nothing when it did.
std::optional<std::string> WriteStandardOutput(std::string_view text);

// What the program says of a failure, or of a part it could not do, on its
// standard error: "pennyrow: " and the words, on a line of their own.
void Complain(std::ostream& err, const std::string& words);
