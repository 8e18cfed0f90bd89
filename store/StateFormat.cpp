#include "store/StateFormat.h"

#include <optional>

#include "store/TaxRate.h"
#include "tape/Note.h"
#include "tape/Tape.h"

namespace {

// No field of a state file comes near this; a longer line is malformed
// whatever it was meant to hold, and is not kept in memory.
constexpr std::size_t MaxLineBytes = 4096;

struct FileLine {
    std::string text;
    bool ended = false; // closed by a line break, so not cut off by the end of the file
    bool overlong = false;
};

// Reads the file's text a line at a time, taking CRLF and LF alike.
class LineReader {
  public:
    explicit LineReader(std::string_view bytes) : rest_(bytes) {}

    std::optional<FileLine> next() {
        if (rest_.empty())
            return std::nullopt;
        FileLine line;
        std::size_t end = rest_.find('\n');
        line.ended = end != std::string_view::npos;
        std::string_view text = rest_.substr(0, end);
        rest_.remove_prefix(line.ended ? end + 1 : rest_.size());
        line.overlong = text.size() > MaxLineBytes;
        line.text = text.substr(0, MaxLineBytes);
        if (!line.overlong && !line.text.empty() && line.text.back() == '\r')
            line.text.pop_back();
        // A byte-order mark from an editor is not part of the tax percent.
        if (first_ && line.text.rfind("\xEF\xBB\xBF", 0) == 0)
            line.text.erase(0, 3);
        first_ = false;
        return line;
    }

  private:
    std::string_view rest_;
    bool first_ = true;
};

// A text field without its leading spaces; printable ASCII only, since the
// edit line and the labels hold nothing else. A field of spaces alone is kept
// as it stands: a line of spaces is a tape entry worth 0, and stripping it to
// nothing would make it read as a fault that drops every line after it.
std::optional<std::string> textField(const FileLine& line) {
    if (line.overlong)
        return std::nullopt;
    std::size_t start = line.text.find_first_not_of(' ');
    std::string text = start == std::string::npos ? line.text : line.text.substr(start);
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            return std::nullopt;
    return text;
}

std::optional<Amount> numberField(const FileLine& line, Amount limit = MaxFileAmount) {
    if (line.overlong)
        return std::nullopt;
    return ParseAmount(line.text, limit);
}

// As far as the lines of a full tape can sum, so that a total worked out
// from the lines of a damaged file is one that Record can write and the next
// start read back.
constexpr Amount MaxFileTotal = TapeSize * MaxFileAmount;

// Whatever follows the fields is harmless only when it is empty lines.
bool onlyEmptyLinesLeft(LineReader& file) {
    while (auto line = file.next())
        if (line->overlong || !line->text.empty())
            return false;
    return true;
}

constexpr std::string_view NotePrefix = "note ";

// Reads 'note K: TEXT' into the line numbered K from 1; false for a line
// that is no such note. Each note names a later line than the one before.
bool readNote(const FileLine& line, std::vector<TapeLine>& lines, std::size_t& nextLine) {
    if (line.overlong || !line.ended || line.text.rfind(NotePrefix, 0) != 0)
        return false;
    const std::size_t colon = line.text.find(": ", NotePrefix.size());
    if (colon == std::string::npos)
        return false;
    auto number = ParseAmount(
        std::string_view(line.text).substr(NotePrefix.size(), colon - NotePrefix.size()));
    if (!number || *number % AmountScale != 0)
        return false;
    const Amount k = *number / AmountScale;
    if (k < static_cast<Amount>(nextLine) + 1 || k > static_cast<Amount>(lines.size()))
        return false;
    const std::string text = line.text.substr(colon + 2);
    if (text.empty() || CleanNote(text) != text)
        return false;
    lines[static_cast<std::size_t>(k - 1)].note = text;
    nextLine = static_cast<std::size_t>(k);
    return true;
}

// The notes after the total, up to the first line that is none; empty lines
// may stand between them. Whole when nothing else follows.
bool readNotes(LineReader& file, std::vector<TapeLine>& lines) {
    std::size_t nextLine = 0;
    while (auto line = file.next()) {
        if (!line->overlong && line->text.empty())
            continue;
        if (!readNote(*line, lines, nextLine))
            return false;
    }
    return true;
}

} // namespace

StateFileContent ParseStateFile(std::string_view bytes) {
    StateFileContent content;
    content.status = FileStatus::Damaged;
    if (bytes.empty()) {
        content.status = FileStatus::Whole;
        return content;
    }
    LineReader file(bytes);
    auto tax = file.next();
    if (!tax)
        return content;
    auto percent = tax->overlong ? std::nullopt : ReadPercent(tax->text);
    if (percent)
        content.taxPercent = *percent;

    auto mode = file.next();
    if (!mode)
        return content;
    auto modeText = textField(*mode);
    if (modeText)
        content.confirmMode = Confirmation::FromText(*modeText);

    auto last = file.next();
    if (!last)
        return content;
    bool settingsSound = percent && modeText && tax->ended && mode->ended;
    auto lastLine = numberField(*last);
    if (!lastLine || *lastLine % AmountScale != 0)
        return content;
    Amount announced = *lastLine / AmountScale;
    if (announced == -1 && settingsSound && onlyEmptyLinesLeft(file))
        content.status = FileStatus::Whole;
    if (announced < 0 || announced >= TapeSize)
        return content;

    for (int i = 0; i <= announced; ++i) {
        auto exprLine = file.next();
        auto valueLine = exprLine ? file.next() : std::nullopt;
        if (!valueLine || !exprLine->ended || !valueLine->ended)
            break;
        auto expr = textField(*exprLine);
        auto value = numberField(*valueLine);
        if (!expr || expr->empty() || expr->size() > EditSize || !value)
            break;
        if (*expr == "0" && *value != 0)
            break; // "0" marks a blank line, which holds nothing
        content.lines.push_back({*expr, *value, ""});
        content.total += *value;
    }
    // The total as recorded stands even where it differs from the lines; it
    // is only worked out when the file did not give one.
    if (static_cast<Amount>(content.lines.size()) != announced + 1)
        return content;
    auto totalLine = file.next();
    auto total = totalLine ? numberField(*totalLine, MaxFileTotal) : std::nullopt;
    if (!total)
        return content;
    content.total = *total;
    if (settingsSound && last->ended && readNotes(file, content.lines))
        content.status = FileStatus::Whole;
    return content;
}

std::string FormatStateFile(const StateFileContent& content) {
    std::string text;
    auto line = [&text](const std::string& field) {
        text += field;
        text += "\r\n";
    };
    line(content.taxPercent);
    line(content.confirmMode.text());
    line(std::to_string(static_cast<int>(content.lines.size()) - 1));
    if (!content.lines.empty()) {
        for (const TapeLine& l : content.lines) {
            line(l.expr);
            line(AmountText(l.value));
        }
        line(AmountText(content.total));
        for (std::size_t i = 0; i < content.lines.size(); ++i)
            if (!content.lines[i].note.empty())
                line(std::string(NotePrefix) + std::to_string(i + 1) + ": " +
                     content.lines[i].note);
    }
    return text;
}
