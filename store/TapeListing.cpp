#include "store/TapeListing.h"

#include <algorithm>

#include "tape/Translate.h"
#include "tape/Utf8.h"

namespace {

constexpr std::size_t NumberWidth = 3;
constexpr std::size_t ExprWidth = 21;
// One more than the longest amount a commit can give ('-999999999999.99'),
// so that it never touches a full expression.
constexpr std::size_t AmountWidth = 17;

// An amount right-aligned in its column; one from a hand-edited file may be
// wider still, and keeps one space before it.
void appendAmount(std::string& row, const std::string& amount) {
    row.append(amount.size() < AmountWidth ? AmountWidth - amount.size() : 1, ' ');
    row += amount;
}

void appendRow(std::string& out, const std::string& number, const std::string& expr,
               const std::string& amount, const std::string& balance,
               const std::string& note = "") {
    std::string row(NumberWidth - std::min(NumberWidth, number.size()), ' ');
    row += number + " " + expr;
    row.append(ExprWidth - std::min(ExprWidth, Utf8Characters(expr) + 1), ' ');
    appendAmount(row, amount);
    if (!balance.empty())
        appendAmount(row, balance);
    if (!note.empty())
        row += "  " + note;
    row.erase(row.find_last_not_of(' ') + 1);
    out += row + "\n";
}

std::string csvField(const std::string& text) {
    bool quote = text.find_first_of(",\"\r\n") != std::string::npos ||
                 (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote)
        return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

// The total as the window shows it after a load: none for an empty tape.
Amount shownTotal(const StateFileContent& content) {
    return content.lines.empty() ? 0 : content.total;
}

// How many lines hold an entry, as the CSV's total row says it: "3 items".
// The CSV is for other programs to read, so its words stay as they are in
// every language.
std::string itemsText(const StateFileContent& content) {
    const int items = ItemCount(content.lines);
    return std::to_string(items) + (items == 1 ? " item" : " items");
}

// The printed tape's last line: "Total, 3 items".
std::string totalWords(const StateFileContent& content) {
    const int items = ItemCount(content.lines);
    if (items == 1)
        return Tr("Listing", "Total, 1 item");
    return Tr("Listing", "Total, %n items", nullptr, items);
}

} // namespace

std::string TapeListingText(const StateFileContent& content) {
    std::string out;
    Amount balance = 0;
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        balance += content.lines[i].value;
        appendRow(out, std::to_string(i + 1), content.lines[i].expr,
                  FormatAmount(content.lines[i].value), FormatAmount(balance),
                  content.lines[i].note);
    }
    appendRow(out, "", totalWords(content),
              content.lines.empty() ? "" : FormatAmount(shownTotal(content)), "");
    return out;
}

std::string TapeListingCsv(const StateFileContent& content) {
    std::string out = "line,expression,amount,balance,note\r\n";
    Amount balance = 0;
    for (std::size_t i = 0; i < content.lines.size(); ++i) {
        balance += content.lines[i].value;
        out += std::to_string(i + 1) + "," + csvField(content.lines[i].expr) + "," +
               AmountText(content.lines[i].value) + "," + AmountText(balance) + "," +
               csvField(content.lines[i].note) + "\r\n";
    }
    out += "total," + itemsText(content) + "," + AmountText(shownTotal(content)) + ",,\r\n";
    return out;
}
