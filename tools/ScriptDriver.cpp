/*
 * Replays a script of key, mouse and button events and prints a JSON object for the load and for
 * each line that is neither empty nor a comment. RunScript() loads the tape, hands the lines to
 * one Driver and closes it at the end of the input. An event line is turned into a variant value
 * by parseEvent(), passed to the matching handler, and answered with the effects the recording
 * platform logged meanwhile. Lines that give answers or pump events are only queued, so they must
 * stand before the event line they are meant for.
 */
#include "tools/ScriptDriver.h"

#include <charconv>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>
#include <variant>
#include <vector>

#include "dispatch/Dispatch.h"
#include "store/TaxRate.h"
#include "tape/Utf8.h"
#include "tools/RecordingPlatform.h"

namespace {

struct KeyDownEv {
    int code;
};
struct KeyPressEv {
    int code;
};
// The whole text is one event, so the effects of all its characters are printed together.
struct TypeEv {
    std::vector<int> codes;
};
// The index is 0 for a button that is not an array.
struct ClickEv {
    Button button;
    int index;
};
// The row is 0 for the two total labels, which have no rows.
struct MouseUpEv {
    Label label;
    int row;
};
// `typed` is 0 when the stroke types no character.
struct KeyStrokeEv {
    int code;
    int modifiers;
    int typed;
};
using Event = std::variant<KeyDownEv, KeyPressEv, TypeEv, ClickEv, MouseUpEv, KeyStrokeEv>;

// Either `event` is set or `error` says why not. Callers test `event`.
struct Parsed {
    std::optional<Event> event;
    std::string error;
};

// Splits at each single space, so two spaces in a row give an empty token between them, which then
// counts as an argument. Even an empty line gives one token, so the first may be read without a
// check.
std::vector<std::string> splitSpaces(const std::string& line) {
    std::vector<std::string> tokens;
    std::size_t start = 0;
    while (true) {
        std::size_t sp = line.find(' ', start);
        // For the last token `sp` is npos, and the huge length that results takes the rest of the
        // line.
        tokens.push_back(line.substr(start, sp - start));
        if (sp == std::string::npos)
            break;
        start = sp + 1;
    }
    return tokens;
}

// The whole text must be a decimal number from `lo` to `hi`. "12x", "+5", an empty text and a
// number too large for an int all give nothing.
std::optional<int> parseNumber(const std::string& text, int lo, int hi) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < lo ||
        value > hi)
        return std::nullopt;
    return value;
}

// Code points of a UTF-8 text; a byte that starts no valid sequence stands
// for itself.
std::vector<int> codePoints(const std::string& text) {
    std::vector<int> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = Utf8Length(text, i);
        auto b = static_cast<unsigned char>(text[i]);
        // Covers plain ASCII as well as stray bytes. Moving on by one byte keeps the loop from
        // stalling on either.
        if (len <= 1) {
            out.push_back(b);
            ++i;
            continue;
        }
        // Strips the length marker from the lead byte. For the two bytes C3 A9 the mask is 0x7F >>
        // 2 = 0x1F, which leaves 3; the next byte adds its low six bits, so (3 << 6) | 0x29 = 233.
        int cp = b & (0x7F >> len);
        for (std::size_t k = 1; k < len; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

std::optional<Button> buttonByName(const std::string& name) {
    static const std::pair<const char*, Button> names[] = {
        {"BtnAc", Button::BtnAc},     {"BtnRec", Button::BtnRec},     {"BtnCk", Button::BtnCk},
        {"BtnTax", Button::BtnTax},   {"BtnIns", Button::BtnIns},     {"BtnDel", Button::BtnDel},
        {"BtnLeft", Button::BtnLeft}, {"BtnRight", Button::BtnRight}, {"BtnHome", Button::BtnHome},
        {"BtnUp", Button::BtnUp},     {"BtnDown", Button::BtnDown},   {"BtnNum", Button::BtnNum},
        {"BtnOp", Button::BtnOp},
    };
    for (const auto& [n, b] : names)
        if (name == n)
            return b;
    return std::nullopt;
}

// The keys `key` names that are not letters, digits or function keys.
struct NamedKey {
    const char* name;
    int code;
    int typed; // the character it types, whatever the modifiers
};
constexpr NamedKey NamedKeys[] = {
    {"enter", Vk::Enter, Chr::Enter},
    {"esc", Vk::Escape, 0},
    {"backspace", Vk::Backspace, Chr::Backspace},
    {"delete", Vk::Delete, 0},
    {"insert", Vk::Insert, 0},
    {"home", Vk::Home, 0},
    {"end", Vk::End, 0},
    {"up", Vk::Up, 0},
    {"down", Vk::Down, 0},
    {"left", Vk::Left, 0},
    {"right", Vk::Right, 0},
    {"pageup", Vk::PageUp, 0},
    {"pagedown", Vk::PageDown, 0},
};

// What a digit key types with Shift on a US keyboard, from 0 to 9.
constexpr const char* ShiftedDigits = ")!@#$%^&*(";

// `key COMBO`: modifiers and one key joined by "+". A letter or digit held
// with Ctrl or Alt types nothing, as in the window.
Parsed parseKey(const std::string& combo) {
    int modifiers = Mod::None;
    std::size_t start = 0;
    // Each part before a "+" must be a modifier, and what follows the last "+" is the key.
    // "ctrl+shift+z" sets two bits and leaves "z"; "ctrl+" leaves an empty key, which is refused
    // at the end.
    while (true) {
        std::size_t plus = combo.find('+', start);
        if (plus == std::string::npos)
            break;
        const std::string name = combo.substr(start, plus - start);
        int bit = name == "ctrl"    ? Mod::Ctrl
                  : name == "shift" ? Mod::Shift
                  : name == "alt"   ? Mod::Alt
                                    : 0;
        if (bit == 0)
            return {std::nullopt, "no such modifier: " + name};
        if ((modifiers & bit) != 0)
            return {std::nullopt, "modifier given twice: " + name};
        modifiers |= bit;
        start = plus + 1;
    }
    const std::string key = combo.substr(start);
    const bool chord = (modifiers & (Mod::Ctrl | Mod::Alt)) != 0;
    const bool shift = (modifiers & Mod::Shift) != 0;
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
        // The key code is made from the capital whatever the modifiers, and only the typed
        // character differs: "a" types 97, "shift+a" types 65 and "ctrl+a" types 0.
        const int capital = key[0] - 'a' + 'A';
        int typed = chord ? 0 : shift ? capital : key[0];
        return {KeyStrokeEv{Vk::Letter(static_cast<char>(capital)), modifiers, typed}, ""};
    }
    if (key.size() == 1 && IsDigit(key[0])) {
        int digit = key[0] - '0';
        // "shift+1" takes the character at index 1, which is "!".
        int typed = chord ? 0 : shift ? ShiftedDigits[digit] : key[0];
        return {KeyStrokeEv{Vk::Digit0 + digit, modifiers, typed}, ""};
    }
    // A lone "f" has already been taken as a letter. "f5" gives 4 past F1, while "f13" is out of
    // range, falls through to the named keys and ends as an unknown key.
    if (key.size() >= 2 && key[0] == 'f') {
        if (auto n = parseNumber(key.substr(1), 1, Vk::F12 - Vk::F1 + 1))
            return {KeyStrokeEv{Vk::F1 + *n - 1, modifiers, 0}, ""};
    }
    for (const NamedKey& k : NamedKeys)
        if (key == k.name)
            return {KeyStrokeEv{k.code, modifiers, k.typed}, ""};
    return {std::nullopt, "no such key: " + key};
}

Parsed parseEvent(const std::string& line) {
    // Handled before the line is split, so that the spaces of the text are kept: "type 1 + 2"
    // gives five characters, two of them spaces.
    if (line.rfind("type ", 0) == 0)
        return {TypeEv{codePoints(line.substr(5))}, ""};
    std::vector<std::string> t = splitSpaces(line);
    const std::string& verb = t[0];
    if (verb == "key") {
        if (t.size() != 2 || t[1].empty())
            return {std::nullopt, "key takes one combination, such as ctrl+z"};
        return parseKey(t[1]);
    }
    if (verb == "down" || verb == "press") {
        if (t.size() != 2)
            return {std::nullopt, verb + " takes one code"};
        // The upper bound is the highest Unicode code point.
        auto n = parseNumber(t[1], 0, 0x10FFFF);
        if (!n)
            return {std::nullopt, "not a decimal code: " + t[1]};
        if (verb == "down")
            return {KeyDownEv{*n}, ""};
        return {KeyPressEv{*n}, ""};
    }
    if (verb == "click") {
        if (t.size() < 2 || t.size() > 3)
            return {std::nullopt, "click takes a button name and, for arrays, an index"};
        auto b = buttonByName(t[1]);
        if (!b)
            return {std::nullopt, "no such button: " + t[1]};
        bool array = *b == Button::BtnNum || *b == Button::BtnOp;
        // An index must be given exactly when the button is an array, so both "click BtnNum" and
        // "click BtnAc 0" are refused.
        if (array != (t.size() == 3))
            return {std::nullopt, array ? t[1] + " needs an index" : t[1] + " takes no index"};
        if (!array)
            return {ClickEv{*b, 0}, ""};
        auto i = parseNumber(t[2], 0, 255);
        // `i` is tested first, because a text that is no number from 0 to 255 leaves nothing to
        // look up.
        bool valid = i && (*b == Button::BtnNum ? IsNumberKey(*i) : IsOperatorKey(*i));
        if (!valid)
            return {std::nullopt, "no element " + t[2] + " of " + t[1]};
        return {ClickEv{*b, *i}, ""};
    }
    if (verb == "mouseup") {
        if (t.size() == 3 && (t[1] == "EqaWin" || t[1] == "AnsWin")) {
            auto r = parseNumber(t[2], 0, 6);
            if (!r)
                return {std::nullopt, "row must be 0 to 6: " + t[2]};
            return {MouseUpEv{t[1] == "EqaWin" ? Label::EqaWin : Label::AnsWin, *r}, ""};
        }
        if (t.size() == 2 && t[1] == "TotalWin")
            return {MouseUpEv{Label::TotalWin, 0}, ""};
        if (t.size() == 2 && t[1] == "TotalWin0")
            return {MouseUpEv{Label::TotalWin0, 0}, ""};
        return {std::nullopt, "mouseup takes EqaWin I, AnsWin I, TotalWin or TotalWin0"};
    }
    return {std::nullopt, "unknown event: " + verb};
}

// The text of a `clipboard` line: "\n" stands for a line break and "\\" for
// a backslash; any other backslash is itself.
std::string clipboardText(const std::string& written) {
    std::string text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Pairs are read from the left, so two backslashes and an "n" give one backslash and an
        // "n", not a line break. A backslash at the very end has no partner and stays.
        if (written[i] == '\\' && i + 1 < written.size() &&
            (written[i + 1] == 'n' || written[i + 1] == '\\')) {
            text += written[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            text += written[i];
        }
    }
    return text;
}

std::string jsonList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + JsonString(items[i]);
    return out + "]";
}

// null tells "no text at all" apart from an empty text, which prints as a pair of quotes.
std::string jsonOptional(const std::optional<std::string>& text) {
    return text ? JsonString(*text) : "null";
}

// One State and one platform serve the whole script, so each line acts on what the lines before it
// left. Queued answers and pump events wait here until an event line has been parsed, and are gone
// once it has run.
class Driver {
  public:
    Driver(const std::string& dir, std::ostream& out)
        : where_(TapeInFolder(dir)), platform_(where_.waveDir), state_(platform_), out_(out) {
        // The hook holds a pointer to this Driver, so the Driver has to stay where it was built.
        platform_.onPump = [this](int run) { deliver(run); };
        // A Record that waits for another program waits as long as the
        // window's would; the driver has nothing else to do meanwhile.
        platform_.realTime = true;
    }

    // The driver draws the load's effects as it prints them, so what the
    // window tells once the tape is on the screen comes with them.
    void load() {
        platform_.clearLog();
        OnLoad(state_, where_);
        OnLoadShown(state_);
        out_ << "{\"in\":\"(load)\"," << effects() << "}\n";
    }

    // The end of the input is the window closing.
    void close() { OnClose(state_); }

    // Returns false when the line was not understood.
    bool line(const std::string& text) {
        // Nothing is printed for these lines, and they count as understood.
        if (text.empty() || text[0] == '#')
            return true;
        if (text == "dump") {
            // Clears the log before printing, so the effects shown are empty and only the state
            // tells something. Queued answers and pump events stay queued across a dump.
            platform_.clearLog();
            out_ << "{\"in\":" << JsonString(text) << "," << effects() << ",\"state\":" << dump()
                 << "}\n";
            return true;
        }
        if (text.rfind("clipboard ", 0) == 0) {
            // As another program would put it there: plain text alone.
            platform_.clipboard = clipboardText(text.substr(10));
            platform_.clipboardCsv.reset();
            out_ << "{\"in\":" << JsonString(text) << "}\n";
            return true;
        }
        if (text.rfind("answer text ", 0) == 0) {
            // What follows the prefix is kept as written, spaces included. If nothing follows it,
            // the answer is OK with an empty line.
            answers_.emplace_back(text.substr(12));
            out_ << "{\"in\":" << JsonString(text) << "}\n";
            return true;
        }
        // Comes after the test for text answers, so that what is left beginning with "answer" must
        // be one of the two plain forms.
        if (text.rfind("answer", 0) == 0 && text != "answer ok" && text != "answer cancel")
            return error(text, "answer takes ok, cancel or text and the text");
        if (text == "answer ok" || text == "answer cancel") {
            answers_.emplace_back(text == "answer ok");
            out_ << "{\"in\":" << JsonString(text) << "}\n";
            return true;
        }
        if (text.rfind("pump ", 0) == 0) {
            // The search starts after "pump ". In "pump 2 type 5" it finds the space at 6, so the
            // run number is "2" and the event is "type 5".
            std::size_t sp = text.find(' ', 5);
            auto k = sp == std::string::npos ? std::nullopt
                                             : parseNumber(text.substr(5, sp - 5), 1, 1 << 30);
            if (!k)
                return error(text, "pump takes a run number from 1 and an event line");
            std::string event = text.substr(sp + 1);
            if (event == "dump" || event.rfind("answer ", 0) == 0 || event.rfind("pump ", 0) == 0)
                return error(text, "pump delivers only event lines");
            // Parsed when the line is read, so a mistake is reported against the pump line itself
            // and not in the middle of a later event.
            Parsed p = parseEvent(event);
            if (!p.event)
                return error(text, p.error);
            // Several events may name the same run; deliver() hands them over in this order.
            pumpQueue_.push_back({*k, *p.event});
            out_ << "{\"in\":" << JsonString(text) << "}\n";
            return true;
        }
        // Parsed before anything is touched, so a line with a mistake leaves the queued answers
        // and pump events for the next good one.
        Parsed p = parseEvent(text);
        if (!p.event)
            return error(text, p.error);
        // Also sets the pump count back to 0, so the run numbers of queued events count from the
        // start of this event.
        platform_.clearLog();
        platform_.answers.assign(answers_.begin(), answers_.end());
        answers_.clear();
        // Only `active_` is read while the event runs. The clear that follows is needed because a
        // moved-from vector has no promised content.
        active_ = std::move(pumpQueue_);
        pumpQueue_.clear();
        run(*p.event);
        // Events for runs that did not come, and answers no question used, are dropped so that
        // they cannot reach a later line.
        active_.clear();
        platform_.answers.clear();
        out_ << "{\"in\":" << JsonString(text) << "," << effects() << "}\n";
        return true;
    }

  private:
    // Gives false so that line() can return it directly. The object it prints has an "error"
    // member in place of the effects.
    bool error(const std::string& text, const std::string& why) {
        out_ << "{\"in\":" << JsonString(text) << ",\"error\":" << JsonString(why) << "}\n";
        return false;
    }

    void run(const Event& event) {
        if (auto* e = std::get_if<KeyDownEv>(&event))
            OnKeyDown(state_, e->code);
        else if (auto* e = std::get_if<KeyPressEv>(&event))
            OnKeyPress(state_, e->code);
        else if (auto* e = std::get_if<TypeEv>(&event))
            for (int c : e->codes)
                OnKeyPress(state_, c);
        else if (auto* e = std::get_if<ClickEv>(&event))
            OnClick(state_, e->button, e->index);
        else if (auto* e = std::get_if<MouseUpEv>(&event))
            OnMouseUp(state_, e->label, e->row);
        else if (auto* e = std::get_if<KeyStrokeEv>(&event))
            OnKeyStroke(state_, e->code, e->modifiers, e->typed);
    }

    // Events queued for this run of the pump, in the order given; an event
    // delivered here may run the pump again, which delivers the next run's.
    void deliver(int run) {
        // The due events are moved out of `active_` before the first one runs. Running one may
        // pump again and enter this method anew, which would change the list under the iterator.
        std::vector<Event> due;
        for (auto it = active_.begin(); it != active_.end();) {
            if (it->first == run) {
                due.push_back(it->second);
                it = active_.erase(it);
            } else {
                ++it;
            }
        }
        for (const Event& e : due)
            this->run(e);
    }

    // Gives members without the enclosing braces, so that callers can put them between "in" and
    // whatever else the object holds.
    std::string effects() const {
        const RecordingPlatform& p = platform_;
        return "\"sounds\":" + jsonList(p.sounds) + ",\"beeps\":" + std::to_string(p.beeps) +
               ",\"asked\":" + jsonList(p.asked) + ",\"told\":" + jsonList(p.told) +
               ",\"clipboard\":" + jsonOptional(p.clipboardSet) +
               ",\"drawn\":" + jsonList(p.drawn) + ",\"pumps\":" + std::to_string(p.pumps);
    }

    // The whole state as one JSON object: label texts from the platform, the rest from the
    // program's state, amounts as text.
    std::string dump() const {
        const State& s = state_;
        const RecordingPlatform& p = platform_;
        // The names are written without escaping, so they must be plain literals. The flags go
        // through here too and print as numbers.
        auto num = [](const char* name, int v) {
            return std::string("\"") + name + "\":" + std::to_string(v);
        };
        auto text = [](const char* name, const std::string& v) {
            return std::string("\"") + name + "\":" + JsonString(v);
        };
        std::string tape = "[", notes = "[";
        // LastLine is itself a line of the tape, so the loop includes it.
        for (int i = 0; i <= s.LastLine; ++i) {
            tape += std::string(i ? "," : "") + "[" + JsonString(s.TapeExpr[i]) + "," +
                    JsonString(AmountText(s.TapeValue[i])) + "]";
            if (!s.TapeNote[i].empty())
                notes += std::string(notes.size() > 1 ? "," : "") + "[" + std::to_string(i) + "," +
                         JsonString(s.TapeNote[i]) + "]";
        }
        tape += "]";
        notes += "]";
        std::vector<std::string> eqa(p.eqaWin.begin(), p.eqaWin.end());
        std::vector<std::string> ans(p.ansWin.begin(), p.ansWin.end());
        return "{\"EqaWin\":" + jsonList(eqa) + ",\"AnsWin\":" + jsonList(ans) + "," +
               text("TotalWin", p.totalWin) + "," + text("TotalWin0", p.totalWin0) + "," +
               num("CurPos", s.CurPos) + "," + num("CurLen", s.CurLen) + "," +
               num("TopLine", s.TopLine) + "," + num("CurLine", s.CurLine) + "," +
               num("SubStart", s.SubStart) + "," + num("LastLine", s.LastLine) + "," +
               text("EditText", s.EditText) + "," +
               text("TaxRate", TaxRateFromPercent(s.TaxPercent)) + "," +
               text("ConfirmMode", s.ConfirmMode.text()) + "," +
               text("GrandTotal", AmountText(s.GrandTotal)) + "," +
               text("SubTotal", AmountText(s.SubTotal)) + "," +
               text("LineValue", AmountText(s.LineValue)) + "," + num("ErrFlag", s.ErrFlag) + "," +
               num("Speaking", s.Speaking) + "," + num("SubMode", s.SubMode) + "," +
               num("StopSpeech", s.StopSpeech) + ",\"tape\":" + tape + ",\"notes\":" + notes +
               ",\"clipboard\":" + jsonOptional(p.clipboard) + "}";
    }

    // The tape file and the waves in the driver's folder, and nothing of the
    // user's own.
    TapeLocation where_;
    // Members are built in the order they are declared: the platform needs the wave folder from
    // `where_`, and the state needs the platform.
    RecordingPlatform platform_;
    State state_;
    std::ostream& out_;
    std::vector<RecordingPlatform::Answer> answers_;
    std::vector<std::pair<int, Event>> pumpQueue_, active_;
};

} // namespace

// Gives the text with its quotes, ready to be put into an object or a list.
std::string JsonString(const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "\"";
    // Two hex digits are enough for one byte: 0x1F has the halves 1 and 15 and ends in "001f".
    auto escapeByte = [&](unsigned char b) {
        out += "\\u00";
        out += hex[b >> 4];
        out += hex[b & 15];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += static_cast<char>(b);
        } else if (b == '\n') {
            out += "\\n";
        } else if (b == '\r') {
            out += "\\r";
        } else if (b == '\t') {
            // JSON does not allow bare characters below 0x20 in a string. 0x7F would be allowed,
            // but is escaped as well because it does not show.
            out += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            escapeByte(b);
        } else if (b < 0x80) {
            out += static_cast<char>(b);
        } else {
            // Valid UTF-8 passes through; a stray byte is shown as the
            // Latin-1 character of the same number, so the output stays JSON.
            std::size_t len = Utf8Length(text, i);
            if (len > 1) {
                out.append(text, i, len);
                // One less than the length, as the loop itself adds the last step.
                i += len - 1;
            } else {
                escapeByte(b);
            }
        }
    }
    return out + "\"";
}

// Goes on after a line it did not understand, so the output covers the whole script, and reports
// such lines by returning 1 instead of 0.
int RunScript(const std::string& dir, std::istream& in, std::ostream& out) {
    Driver driver(dir, out);
    driver.load();
    bool allUnderstood = true;
    std::string text;
    while (std::getline(in, text)) {
        // getline() leaves the carriage return of a CRLF line ending, which would otherwise become
        // part of the last argument.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (!driver.line(text))
            allUnderstood = false;
        // Flushed after each line, so that a program feeding lines through a pipe can read the
        // reply before it sends the next.
        out.flush();
    }
    // Whatever closing does is not printed, as no line of output follows it.
    driver.close();
    return allUnderstood ? 0 : 1;
}
