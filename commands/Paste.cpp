#include "commands/Paste.h"

#include <algorithm>
#include <optional>

#include "commands/LineEditor.h"
#include "commands/Navigate.h"
#include "commands/Undo.h"
#include "eval/Evaluate.h"
#include "tape/Display.h"
#include "tape/Sound.h"
#include "tape/Utf8.h"

namespace {

// The code point of the UTF-8 character at `i`, and its length; a byte that
// starts no character stands for itself.
std::pair<char32_t, std::size_t> codePointAt(std::string_view text, std::size_t i) {
    const std::size_t len = Utf8Length(text, i);
    const auto b = static_cast<unsigned char>(text[i]);
    if (len <= 1)
        return {b, 1};
    char32_t cp = b & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    return {cp, len};
}

bool isCurrencySign(char32_t c) {
    // "$", the cent, pound, currency, yen signs, and Unicode's block of them.
    return c == U'$' || (c >= 0xA2 && c <= 0xA5) || (c >= 0x20A0 && c <= 0x20CF);
}

bool isSpace(char32_t c) {
    // Spaces that group digits in some locales count too; a tab does not:
    // it stands between the cells of a row.
    return c == U' ' || c == 0xA0 || c == 0x2007 || c == 0x2009 || c == 0x202F;
}

bool allDigits(std::string_view t) {
    return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
}

// "1,234,567": one to three digits, then groups of a comma and three.
bool groupedInThrees(std::string_view whole) {
    std::size_t comma = whole.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 3 ||
        !allDigits(whole.substr(0, comma)))
        return false;
    for (std::size_t at = comma; at < whole.size(); at += 4)
        if (whole[at] != ',' || at + 4 > whole.size() || !allDigits(whole.substr(at + 1, 3)))
            return false;
    return true;
}

std::string withoutCommas(std::string_view t) {
    std::string out;
    for (char c : t)
        if (c != ',')
            out += c;
    return out;
}

// One line of the clipboard as an amount text, or why not.
PastedKind readLine(std::string_view line, std::string& amount) {
    std::string kept;
    for (std::size_t i = 0; i < line.size();) {
        auto [c, len] = codePointAt(line, i);
        if (!isCurrencySign(c) && !isSpace(c))
            kept.append(line.substr(i, len));
        i += len;
    }
    std::string sign;
    if (!kept.empty() && (kept[0] == '-' || kept[0] == '+')) {
        if (kept[0] == '-')
            sign = "-";
        kept.erase(0, 1);
    }
    const std::size_t point = kept.find('.');
    const std::string_view whole = std::string_view(kept).substr(0, point);
    const std::size_t commas =
        static_cast<std::size_t>(std::count(whole.begin(), whole.end(), ','));
    std::string number;
    if (commas == 0) {
        number = kept;
    } else if (point != std::string::npos || commas > 1) {
        if (!groupedInThrees(whole))
            return PastedKind::NotAnAmount;
        number = withoutCommas(whole) + kept.substr(whole.size());
    } else {
        const std::size_t comma = kept.find(',');
        const std::string_view after = std::string_view(kept).substr(comma + 1);
        if (after.size() == 3 && allDigits(after) && comma > 0)
            return PastedKind::Ambiguous;
        number = kept;
        number[comma] = '.';
    }
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos ||
        !ScanDecimal(number))
        return PastedKind::NotAnAmount;
    amount = sign + number;
    if (amount.size() > static_cast<std::size_t>(EditSize))
        return PastedKind::NotAnAmount;
    return PastedKind::Amounts;
}

// The amount a pasted line stores: its exact value rounded as every line's.
std::optional<Amount> valueOf(const std::string& amount) {
    auto d = ReadScaledDecimal(amount);
    if (!d)
        return std::nullopt;
    return RoundedToCents(Rational{d->value, PowerOfTen(d->scale)});
}

void typeIntoLine(State& s, const std::string& amount) {
    if (s.CurPos + static_cast<int>(amount.size()) > EditSize) {
        ErrorBeep(s, Refusal::LineTooLong);
        return;
    }
    for (char c : amount)
        PutChar(s, c);
    ShowEditLine(s);
}

// The lines the paste stores after the last line, with the new line after
// them current; the view moves only as far as it must to show that line.
void storeAtEnd(State& s, const std::vector<std::string>& amounts,
                const std::vector<Amount>& values) {
    BeforeTapeChange(s, Change::Paste, s.LastLine + 1);
    AppendStoredLines(s, amounts, values);
    for (const Amount value : values)
        s.GrandTotal += value;
    s.CurLine = static_cast<std::int16_t>(s.LastLine + 1);
    if (s.CurLine > s.TopLine + LastRow || s.CurLine < s.TopLine)
        s.TopLine = static_cast<std::int16_t>(s.CurLine - LastRow);
    RedrawTape(s);
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
}

} // namespace

Pasted ReadPasted(std::string_view text) {
    Pasted pasted;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        bool blank = true;
        for (std::size_t i = 0; i < line.size();) {
            auto [c, len] = codePointAt(line, i);
            blank = blank && isSpace(c);
            i += len;
        }
        if (blank)
            continue;
        std::string amount;
        const PastedKind kind = readLine(line, amount);
        if (kind != PastedKind::Amounts)
            return {kind, {}};
        pasted.amounts.push_back(amount);
    }
    pasted.kind = pasted.amounts.empty() ? PastedKind::Nothing : PastedKind::Amounts;
    return pasted;
}

void PasteClipboard(State& s) {
    const std::optional<std::string> text = s.platform->desk().clipboardText();
    const Pasted pasted = text ? ReadPasted(*text) : Pasted{};
    switch (pasted.kind) {
    case PastedKind::Amounts:
        break;
    case PastedKind::Nothing:
        ErrorBeep(s, Refusal::NothingToPaste);
        return;
    case PastedKind::Ambiguous:
        ErrorBeep(s, Refusal::AmbiguousComma);
        return;
    case PastedKind::NotAnAmount:
        ErrorBeep(s, Refusal::PastedNoAmount);
        return;
    }
    if (pasted.amounts.size() == 1) {
        typeIntoLine(s, pasted.amounts.front());
        return;
    }
    std::vector<Amount> values;
    for (const std::string& amount : pasted.amounts) {
        const std::optional<Amount> v = valueOf(amount);
        if (!v || AmountOverLimit(*v)) {
            ErrorBeep(s, Refusal::AmountTooLarge);
            return;
        }
        values.push_back(*v);
    }
    // The lines as typed lines go: stored at the end, with room for the new
    // line after the last of them.
    if (!LineCommitted(s))
        return;
    const auto count = static_cast<int>(values.size());
    Refusal refused =
        s.LastLine + count < LastTapeLine ? Refusal::Unsaid : Refusal::NoRoomForPasted;
    Amount total = s.GrandTotal;
    for (Amount v : values)
        if (AmountOverLimit(total += v) && refused == Refusal::Unsaid)
            refused = Refusal::TotalTooLarge;
    if (refused != Refusal::Unsaid) {
        RenderRow(s, CurrentRow(s));
        ErrorBeep(s, refused);
        ShowCurrentLine(s);
        return;
    }
    storeAtEnd(s, pasted.amounts, values);
}
