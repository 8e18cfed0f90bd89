#include "store/StateFile.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "store/AtomicFile.h"
#include "store/TaxRate.h"
#include "tape/Navigate.h"
#include "voice/Sound.h"

namespace {

// No field of a state file comes near this; a longer line is malformed
// whatever it was meant to hold, and is not kept in memory.
constexpr std::size_t MaxLineBytes = 4096;

struct FileLine {
    std::string text;
    bool ended = false; // closed by a line break, so not cut off by the end of the file
    bool overlong = false;
};

// Reads the file a line at a time, taking CRLF and LF alike.
class LineReader {
  public:
    explicit LineReader(const std::string& path) : in_(path, std::ios::binary) {}

    std::optional<FileLine> next() {
        std::streambuf* buf = in_.rdbuf();
        if (!in_.is_open() || buf == nullptr)
            return std::nullopt;
        FileLine line;
        bool any = false;
        for (int c = buf->sbumpc(); c != std::char_traits<char>::eof(); c = buf->sbumpc()) {
            any = true;
            if (c == '\n') {
                line.ended = true;
                break;
            }
            if (line.text.size() < MaxLineBytes)
                line.text += static_cast<char>(c);
            else
                line.overlong = true;
        }
        if (!any)
            return std::nullopt;
        if (!line.text.empty() && line.text.back() == '\r')
            line.text.pop_back();
        // A byte-order mark from an editor is not part of the tax percent.
        if (first_ && line.text.rfind("\xEF\xBB\xBF", 0) == 0)
            line.text.erase(0, 3);
        first_ = false;
        return line;
    }

  private:
    std::ifstream in_;
    bool first_ = true;
};

// A text field without its leading spaces; printable ASCII only, since the
// edit line and the labels hold nothing else.
std::optional<std::string> textField(const FileLine& line) {
    if (line.overlong)
        return std::nullopt;
    std::size_t start = line.text.find_first_not_of(' ');
    std::string text = start == std::string::npos ? "" : line.text.substr(start);
    for (char c : text)
        if (c < 0x20 || c > 0x7E)
            return std::nullopt;
    return text;
}

std::optional<Amount> numberField(const FileLine& line) {
    if (line.overlong)
        return std::nullopt;
    return ParseAmount(line.text);
}

// Fills the tape and the settings from the file as far as it reads soundly.
// A tape line is taken only with both its fields whole and sound, so a file
// that ends early or goes wrong keeps the lines before the fault, with their
// sum as the total.
void readStateFile(State& s, const std::string& path) {
    LineReader file(path);
    auto tax = file.next();
    if (!tax)
        return;
    if (auto percent = tax->overlong ? std::nullopt : ReadPercent(tax->text))
        s.taxPercent = *percent;

    auto mode = file.next();
    if (!mode)
        return;
    if (auto text = textField(*mode))
        s.ConfirmMode = *text;

    auto last = file.next();
    if (!last)
        return;
    auto lastLine = numberField(*last);
    if (!lastLine || *lastLine % AmountScale != 0)
        return;
    Amount announced = *lastLine / AmountScale;
    if (announced < 0 || announced >= TapeSize)
        return;

    Amount sum = 0;
    int stored = -1;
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
        s.TapeExpr[i] = *expr;
        s.TapeValue[i] = *value;
        sum += *value;
        stored = i;
    }
    s.LastLine = static_cast<std::int16_t>(stored);
    s.GrandTotal = sum;
    // The total as recorded stands even where it differs from the lines; it
    // is only worked out when the file did not give one.
    if (stored == announced)
        if (auto totalLine = file.next())
            if (auto total = numberField(*totalLine))
                s.GrandTotal = *total;
}

// Record writes the percent back as it was read, so that '7.9' stays '7.9'
// instead of picking up the noise of a round trip through single precision.
std::string percentToWrite(const State& s) {
    if (!s.taxPercent.empty() && TaxRateFromPercent(s.taxPercent) == s.TaxRate)
        return s.taxPercent;
    return PercentFromTaxRate(s.TaxRate);
}

bool asksBeforeRecord(const State& s) {
    return s.ConfirmMode != "0" && s.ConfirmMode != "1";
}

bool asksBeforeClear(const State& s) {
    return s.ConfirmMode != "0" && s.ConfirmMode != "2";
}

} // namespace

StateLocation LocateStateFile(const std::string& programDir, const std::string& userDataDir,
                              bool programDirWritable) {
    std::string besideProgram = programDir + "/" + std::string(StateFileName);
    if (programDirWritable || userDataDir.empty())
        return {besideProgram, ""};
    StateLocation where{userDataDir + "/" + std::string(StateFileName), ""};
    if (access(where.statePath.c_str(), F_OK) != 0 && access(besideProgram.c_str(), R_OK) == 0)
        where.seedPath = besideProgram;
    return where;
}

void LoadState(State& s) {
    std::string programDir = s.platform->programDir();
    s.WaveDir = programDir + "/Pnwave/";
    StateLocation where = LocateStateFile(programDir, s.platform->userDataDir(),
                                          access(programDir.c_str(), W_OK) == 0);
    s.StatePath = where.statePath;
    s.seedPath = where.seedPath;

    s.taxPercent = DefaultTaxPercent;
    s.ConfirmMode = DefaultConfirmMode;
    s.LastLine = -1;
    s.GrandTotal = 0;
    s.TopLine = 0;
    s.CurLine = 0;
    readStateFile(s, s.seedPath.empty() ? s.StatePath : s.seedPath);
    s.TaxRate = TaxRateFromPercent(s.taxPercent);

    if (s.LastLine < 0) {
        // The rows below and the total field keep the blank texts they were
        // created with.
        ShowCurrentLine(s);
        return;
    }
    RedrawTape(s);
    SetLabel(s, Label::TotalWin, 0, FormatAmount(s.GrandTotal));
}

void SaveState(State& s) {
    std::string content;
    auto line = [&content](const std::string& text) {
        content += text;
        content += "\r\n";
    };
    line(percentToWrite(s));
    line(s.ConfirmMode);
    line(std::to_string(s.LastLine));
    if (s.LastLine >= 0) {
        for (int i = 0; i <= s.LastLine; ++i) {
            line(s.TapeExpr[i]);
            line(AmountText(s.TapeValue[i]));
        }
        line(AmountText(s.GrandTotal));
    }

    std::string dataDir = s.platform->userDataDir();
    if (!dataDir.empty() && s.StatePath == dataDir + "/" + std::string(StateFileName)) {
        std::error_code ec;
        std::filesystem::create_directories(dataDir, ec);
    }
    if (!ReplaceFile(s.StatePath, content))
        ErrorBeep(s);
}

void RecordTape(State& s) {
    if (asksBeforeRecord(s) && !s.platform->askOkCancel("Record screen ?"))
        return;
    if (s.CurLine > s.LastLine && EditEmpty(s)) {
        SaveState(s);
        return;
    }
    if (s.CurLine == TapeSize - 1) {
        ErrorBeep(s);
        return;
    }
    CommitLine(s);
    if (s.ErrFlag == True)
        return;

    // The same step down as Enter takes after its commit.
    StepDown(s);
    SaveState(s);
    ShowCurrentLine(s);
}

void ClearTape(State& s) {
    // Not EditEmpty: a lone "0" on the new line of an empty tape is nothing
    // to clear wherever the cursor stands.
    if (s.LastLine < 0 && (s.CurLen == 0 || s.EditText == "0"))
        return;
    if (asksBeforeClear(s) && !s.platform->askOkCancel("Clear screen ?"))
        return;
    s.LastLine = -1;
    s.TopLine = 0;
    s.CurLine = 0;
    for (int r = 1; r < ViewRows; ++r) {
        SetLabel(s, Label::EqaWin, r, "");
        SetLabel(s, Label::AnsWin, r, BlankAnswer);
    }
    s.GrandTotal = 0;
    SetLabel(s, Label::TotalWin, 0, BlankAnswer);
    ShowCurrentLine(s);
}
