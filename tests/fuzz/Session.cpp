#include "tests/fuzz/Session.h"

#include <functional>
#include <memory>
#include <sys/stat.h>

#include "dispatch/Dispatch.h"
#include "tests/Harness.h"
#include "tests/fuzz/Checks.h"

namespace {

std::string crlf(std::initializer_list<std::string> fields) {
    std::string text;
    for (const auto& f : fields)
        text += f + "\r\n";
    return text;
}

std::string numberedTape(const std::string& mode, int lines) {
    std::string text = crlf({"5", mode, std::to_string(lines - 1)});
    for (int i = 1; i <= lines; ++i)
        text += crlf({std::to_string(i) + "*1", std::to_string(i)});
    return text + crlf({std::to_string(lines * (lines + 1) / 2)});
}

// One input of the session, applied to the calculator.
using Input = std::function<void(State&)>;

Input keyDown(int code, int modifiers = Mod::None) {
    return [code, modifiers](State& s) { OnKeyDown(s, code, modifiers); };
}
Input keyPress(int code) {
    return [code](State& s) { OnKeyPress(s, code); };
}
Input click(Button b, int index = 0) {
    return [b, index](State& s) { OnClick(s, b, index); };
}
Input mouseUp(Label l, int row = 0) {
    return [l, row](State& s) { OnMouseUp(s, l, row); };
}

// What another program may leave on the clipboard: a column to paste, one
// amount, amounts at the limits, a text that is no amount and one that could
// be read two ways.
const char* const PastedTexts[] = {
    "1,234.56\n$ 20.00\n-3.5",        "12.50", "999999999999.99\n1",
    "-999999999999.994\r\n0.005\r\n", "hello", "1,234",
};

// Where Ctrl+Z stands in the table below, the first of the undo inputs.
std::size_t& firstUndoInput() {
    static std::size_t at = 0;
    return at;
}

// Bytes 0x80 and up, in order.
const std::vector<Input>& highInputs() {
    static const std::vector<Input> table = [] {
        std::vector<Input> t;
        for (int code : {33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 16, 65, 112, 0})
            t.push_back(keyDown(code));
        for (Button b : {Button::BtnAc, Button::BtnRec, Button::BtnCk, Button::BtnTax,
                         Button::BtnIns, Button::BtnDel, Button::BtnLeft, Button::BtnRight,
                         Button::BtnHome, Button::BtnUp, Button::BtnDown})
            t.push_back(click(b));
        for (int i : {46, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57})
            t.push_back(click(Button::BtnNum, i));
        for (int i : {42, 43, 45, 47})
            t.push_back(click(Button::BtnOp, i));
        for (int r = 0; r < ViewRows; ++r) {
            t.push_back(mouseUp(Label::EqaWin, r));
            t.push_back(mouseUp(Label::AnsWin, r));
        }
        t.push_back(mouseUp(Label::TotalWin));
        t.push_back(mouseUp(Label::TotalWin0));
        t.push_back(keyDown(Vk::Enter, Mod::Ctrl));
        t.push_back(keyDown(Vk::Letter('C'), Mod::Ctrl | Mod::Shift));
        t.push_back(keyDown(Vk::Letter('P'), Mod::Ctrl));
        firstUndoInput() = t.size();
        t.push_back(keyDown(Vk::Letter('Z'), Mod::Ctrl));
        t.push_back(keyDown(Vk::Letter('Z'), Mod::Ctrl | Mod::Shift));
        t.push_back(keyDown(Vk::Letter('Y'), Mod::Ctrl));
        // After the undo keys: the tax rate, the paste (of whatever the
        // clipboard holds, and of the columns below put on it), the
        // settings, which a recorder does not show, and the preferences
        // that change what a command does.
        t.push_back(keyDown(Vk::Letter('T'), Mod::Ctrl));
        t.push_back(keyDown(Vk::Letter('V'), Mod::Ctrl));
        t.push_back(keyDown(Vk::Insert, Mod::Shift));
        t.push_back(keyDown(Vk::Comma, Mod::Ctrl));
        for (const char* text : PastedTexts)
            t.push_back([text](State& s) {
                static_cast<RecordingPlatform*>(s.platform)->clipboard = std::string(text);
            });
        t.push_back([](State& s) { s.AddingMachine = !s.AddingMachine; });
        t.push_back([](State& s) { s.DeskPercent = !s.DeskPercent; });
        return t;
    }();
    return table;
}

// The inputs that stop a readback, delivered by the event pump.
const std::vector<Input>& stopInputs() {
    static const std::vector<Input> table = {
        keyPress(13),         keyPress('='),        keyPress('S'),          keyPress('s'),
        click(Button::BtnCk), click(Button::BtnAc), click(Button::BtnDown), keyDown(40),
    };
    return table;
}

// The three inputs of the table from Ctrl+Z to Ctrl+Y.
constexpr std::size_t UndoInputs = 3;

// After the input table: an answer for the next question, Cancel, OK, or
// OK with a line typed for a note (spaces, a tab and a break to clean off,
// and more than a note holds) or for the tax rate; then a stop event for the
// next run of the event pump.
constexpr int AnswerCancel = 0;
constexpr int AnswerOk = 1;
constexpr int AnswerNote = 2;
constexpr int AnswerRate = 3;
constexpr int FirstStop = 4;
const char* const TypedNote =
    "  fuel,\t\"diesel\"\r\n 12 litres at 1.89 a litre, paid in cash at the pump  ";
const char* const TypedRates[] = {" 8.25 ", "-100", "0.0000001", "250"};

class Session {
  public:
    explicit Session(const std::string& dir) : dir_(dir), file_(dir + "/Pennyr20.txt") {}

    std::string start(std::uint8_t pick) {
        const auto& starts = SessionStartFiles();
        const std::string& file = starts[pick % starts.size()];
        if (!file.empty())
            WriteBytes(file_, file);
        h_ = std::make_unique<Harness>(dir_);
        // Stop events wait for the pump; a readback that runs it delivers
        // them in the middle of its reading, as the window's event loop would.
        h_->plat.onPump = [this](int) { deliverStops(); };
        h_->load();
        fileId_ = fileIdentity();
        offset_ = h_->s.GrandTotal - sumOfLines();
        return check("the start");
    }

    std::string input(std::uint8_t b) {
        if (b >= 0x80) {
            const auto& table = highInputs();
            std::size_t k = b - 0x80u;
            if (k < table.size()) {
                apply(table[k]);
                // Undo and redo bring back a tape with whatever difference its
                // total had from its lines then (a hand-edited file's).
                if (k >= firstUndoInput() && k < firstUndoInput() + UndoInputs)
                    offset_ = h_->s.GrandTotal - sumOfLines();
                return check("input " + std::to_string(b));
            }
            k -= table.size();
            if (k == AnswerCancel || k == AnswerOk) {
                h_->plat.answers.push_back(k == AnswerOk);
                return "";
            }
            if (k == AnswerNote) {
                h_->plat.answers.emplace_back(std::string(TypedNote));
                return "";
            }
            if (k == AnswerRate) {
                h_->plat.answers.emplace_back(std::string(TypedRates[rates_++ % 4]));
                return "";
            }
            k -= FirstStop;
            pendingStops_.push_back(stopInputs()[k % stopInputs().size()]);
            return "";
        }
        // Printable text, Backspace and Enter are typed; other control
        // characters are typed too, and the dispatcher must ignore them.
        apply(keyPress(b));
        return check("key " + std::to_string(b));
    }

  private:
    void apply(const Input& in) {
        h_->clearLog();
        in(h_->s);
    }

    void deliverStops() {
        std::vector<Input> due;
        due.swap(pendingStops_);
        for (const Input& in : due) {
            in(h_->s);
            if (pumpBroken_.empty())
                pumpBroken_ = BrokenInvariant(h_->s, h_->plat);
        }
    }

    Amount sumOfLines() const {
        Amount sum = 0;
        for (int i = 0; i <= h_->s.LastLine; ++i)
            sum += h_->s.TapeValue[i];
        return sum;
    }

    // Record replaces the file by a new one, so a new inode means a write.
    std::pair<bool, ino_t> fileIdentity() const {
        struct stat st {};
        if (stat(file_.c_str(), &st) != 0)
            return {false, 0};
        return {true, st.st_ino};
    }

    // Where the session stood, for the message of a broken check.
    std::string where(const std::string& input) const {
        const State& s = h_->s;
        return input + " (line " + std::to_string(s.CurLine) + " of " +
               std::to_string(s.LastLine + 1) + ", top " + std::to_string(s.TopLine) +
               (s.SubMode == FlagSet ? ", subtotal from " + std::to_string(s.SubStart)
                                     : std::string()) +
               ")";
    }

    std::string check(const std::string& input) {
        const State& s = h_->s;
        std::string broken = pumpBroken_.empty() ? BrokenInvariant(s, h_->plat) : pumpBroken_;
        pumpBroken_.clear();
        if (!broken.empty())
            return "after " + where(input) + ": " + broken;
        // The difference a file's own total brings in stays until the tape
        // is emptied, by Clear or by removing its last line.
        if (s.LastLine < 0)
            offset_ = 0;
        else if (s.GrandTotal - sumOfLines() != offset_)
            return "after " + where(input) + ": total " + AmountText(s.GrandTotal) +
                   " drifted from its lines";
        auto id = fileIdentity();
        if (id != fileId_) {
            fileId_ = id;
            Harness reloaded(dir_);
            reloaded.load();
            std::string diff = TapeDifference(s, reloaded.s);
            if (!diff.empty())
                return "after " + where(input) + ", the recorded file: " + diff;
        }
        return "";
    }

    std::string dir_, file_;
    std::unique_ptr<Harness> h_;
    std::pair<bool, ino_t> fileId_{false, 0};
    Amount offset_ = 0;
    std::size_t rates_ = 0;
    std::vector<Input> pendingStops_;
    std::string pumpBroken_;
};

} // namespace

const std::vector<std::string>& SessionStartFiles() {
    static const std::vector<std::string> files = {
        "",
        crlf({"5", "1", "2", "12*3", "36", "0", "0", "10.5", "10.5", "46.5"}),
        // A hand-edited total that differs from the lines.
        crlf({"7.9", "2", "1", "12345678901234567890", "1234567.89", "(1+2) 3 ", "9", "999"}),
        numberedTape("3", 20),
        numberedTape("0", 100),
        numberedTape("0", 97),
        // Cut off in the middle of a value.
        crlf({"5", "1", "2", "12*3", "36", "0", "0", "10.5"}) + "1",
        crlf({"5", "0", "2", "3", "3", "  ", "0", "4", "4", "7"}),
        crlf(
            {"5", "0", "1", "999999999999", "999999999999", "-999999999999", "-999999999999", "0"}),
        // A noted tape.
        crlf({"5", "0", "2", "12*3", "36", "0", "0", "10.5", "10.5", "46.5", "note 1: fuel",
              "note 3: parking"}),
    };
    return files;
}

std::string RunSession(const std::uint8_t* data, std::size_t size, const std::string& dir) {
    if (size == 0)
        return "";
    Session session(dir);
    std::string broken = session.start(data[0]);
    for (std::size_t i = 1; i < size && broken.empty(); ++i)
        broken = session.input(data[i]);
    return broken;
}
