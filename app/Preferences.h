// The program's own preferences: how the window shows the amounts and takes
// the keys, one user's choice whatever tape is open. They are kept in the
// user's configuration folder, $XDG_CONFIG_HOME/pennyrow/pennyrow.conf (by
// default ~/.config/pennyrow/), and never in the tape file, which holds the
// tape and its two settings alone.
//
// The table below is every preference there is: its name in the file, its
// kind, its default, its range and the words that show it. A value the file
// holds that is not of its kind or lies outside its range counts as the
// default; a preference never set is not written at all.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>

enum class Preference {
    // The answers and the total drawn with a thin gap between groups of
    // three digits; the cells' texts stay as they are.
    DigitGroups,
    // A number typed without a point has a point put before its last two
    // digits when it is entered: 1234 is stored as 12.34.
    AddingMachine,
    // "%" after A+B or A-B makes the line A+A*B/100 (or A-A*B/100), as a
    // desk calculator's percent key does; otherwise it appends "/100".
    DeskPercent,
    // The whole window's size in percent of its own, as the user last chose
    // it with Ctrl+plus, Ctrl+minus or Ctrl+0; never set, the window takes
    // the size the desktop's text scaling asks for.
    WindowSize,
};

enum class PreferenceKind {
    Switch, // on or off, kept as "true" or "false"
    Number, // a decimal number within its range
};

struct PreferenceRow {
    Preference preference;
    const char* key; // its name in the file
    PreferenceKind kind;
    double byDefault; // a switch: 1 for on, 0 for off
    double least;     // a number's range; a switch's is 0 to 1
    double most;
    // What the settings show it as, one whole text, in the user's language
    // there.
    const char* label;
};

// Digit groups are on by default since they fit every amount the tape can
// hold in its cell: the widest answer, '-999999999999.99', is 16 cells of
// 8 pixels, and its three gaps of 2 pixels make 134 pixels of the cell's 135
// (TapeWidgets.h checks this where the gap is set).
inline constexpr PreferenceRow PreferenceTable[] = {
    {Preference::DigitGroups, "digitGroups", PreferenceKind::Switch, 1, 0, 1,
     QT_TRANSLATE_NOOP("Preferences", "Digit groups in the answers and the total")},
    {Preference::AddingMachine, "addingMachine", PreferenceKind::Switch, 0, 0, 1,
     QT_TRANSLATE_NOOP("Preferences", "Adding-machine entry: 1234 is entered as 12.34")},
    {Preference::DeskPercent, "deskPercent", PreferenceKind::Switch, 0, 0, 1,
     QT_TRANSLATE_NOOP("Preferences", "Percent as a desk calculator: 200-10% is 180")},
    {Preference::WindowSize, "windowSize", PreferenceKind::Number, 100, 100, 300,
     QT_TRANSLATE_NOOP("Preferences", "Size of the window, in percent of its own")},
};

const PreferenceRow& RowOf(Preference preference);

// What the window remembers of the tapes, kept in the same file: lists of
// texts, which the settings do not show.
enum class TextPreference {
    // The tape files opened last, the latest first.
    RecentTapes,
    // The folder a tape was last opened from or recorded to, where the next
    // file dialog starts.
    LastFolder,
};

struct TextPreferenceRow {
    TextPreference preference;
    const char* key; // its name in the file
    int most;        // the most texts it keeps
};

inline constexpr TextPreferenceRow TextPreferenceTable[] = {
    {TextPreference::RecentTapes, "recentTapes", 10},
    {TextPreference::LastFolder, "lastFolder", 1},
};

class Preferences {
  public:
    // The preferences kept in `file`; with no file (no HOME nor
    // XDG_CONFIG_HOME), the defaults, and a change lasts until the program
    // ends.
    explicit Preferences(std::optional<QString> file);

    // $XDG_CONFIG_HOME/pennyrow/pennyrow.conf when that is an absolute path,
    // otherwise $HOME/.config/pennyrow/pennyrow.conf; nothing when neither
    // is set.
    static std::optional<QString> FileFromEnvironment();

    double value(Preference preference) const;
    bool on(Preference preference) const { return value(preference) != 0; }
    // The file holds a value of its kind for it, or one was set.
    bool isSet(Preference preference) const { return values_.count(preference) != 0; }
    // Takes a value, written to the file at once; one outside the
    // preference's range is not taken. False when it was not taken or the
    // file could not be written.
    bool set(Preference preference, double value);

    const std::optional<QString>& file() const { return file_; }

    // A list of texts, as the file holds it (at most its row's most, none
    // empty); empty when never set.
    QStringList texts(TextPreference preference) const;
    // Takes the list (cut to its row's most), written to the file at once.
    // False when the file could not be written.
    bool setTexts(TextPreference preference, QStringList texts);

  private:
    std::optional<QString> file_;
    std::map<Preference, double> values_; // those the file holds or that were set
    std::map<TextPreference, QStringList> texts_;
};
