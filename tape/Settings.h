// The tape file's two settings as the calculator holds them: read into their
// types once, where the file is read, and written back as they were read.
#pragma once

#include <string>
#include <string_view>
#include <utility>

// The tax percent a start without a usable tax line gets.
inline constexpr std::string_view DefaultTaxPercent = "5";

// Which of Clear and Record ask "... screen ?" before they act.
enum class AskBefore { Nothing, Clear, Record, Both };

// The file holds the setting as text, compared exactly: "0" asks before
// nothing, "1" before Clear, "2" before Record, and any other text, the
// empty one included, before both. That other text is kept as it was read,
// so that Record writes the file's line back unchanged.
class Confirmation {
  public:
    // "1": one stray Esc must not cost the tape, while Record never loses
    // anything that a Clear and a restart would not bring back.
    Confirmation() = default;
    // The setting of that kind, as "0", "1" or "2" ("3" for both).
    Confirmation(AskBefore asks) : asks_(asks), text_(textOf(asks)) {}

    // The setting a line of the file holds.
    static Confirmation FromText(std::string text) {
        Confirmation mode;
        mode.asks_ = text == "0"   ? AskBefore::Nothing
                     : text == "1" ? AskBefore::Clear
                     : text == "2" ? AskBefore::Record
                                   : AskBefore::Both;
        mode.text_ = std::move(text);
        return mode;
    }

    AskBefore asks() const { return asks_; }
    bool asksBeforeClear() const { return asks_ == AskBefore::Clear || asks_ == AskBefore::Both; }
    bool asksBeforeRecord() const { return asks_ == AskBefore::Record || asks_ == AskBefore::Both; }
    // As the file holds it.
    const std::string& text() const { return text_; }

    bool operator==(const Confirmation&) const = default;

  private:
    static std::string textOf(AskBefore asks) {
        switch (asks) {
        case AskBefore::Nothing:
            return "0";
        case AskBefore::Clear:
            return "1";
        case AskBefore::Record:
            return "2";
        case AskBefore::Both:
            break;
        }
        return "3";
    }

    AskBefore asks_ = AskBefore::Clear;
    std::string text_ = "1";
};
