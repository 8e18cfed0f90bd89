// The words the calculator shows, asks, tells, prints and says, in the
// user's language. Every such text is written here in English, at the call
// that uses it, as Tr("Context", "English text"); the window program (and
// its command line) names a translator once at its start, and until one is
// named, as in the headless driver and the core tests, every text is the
// English of its call. Qt's lupdate finds the calls (Tr as it finds
// QCoreApplication::translate, TrMark as QT_TRANSLATE_NOOP) and lists them
// in the catalogues of translations/.
//
// A text with parts that change is one whole sentence with %1, %2, ...
// where they go, filled in by Fill, so that a translation can put them in
// the order its language wants; never a sentence glued from pieces.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>

// The translation of `source` in `context` (and, for a text said of a
// count, in the form for `n`, its "%n" left for Tr to fill), or "" when
// there is none.
using Translator = std::string (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);

// From now on every text goes through `translator`; nullptr brings back the
// English.
void SetTranslator(Translator translator);

// `source` in the user's language. `disambiguation` tells two uses of the
// same words in one context apart; a text said of a count has its "%n"
// replaced by `n`, in the translation's form for that count. English has
// no form but the one written, so the caller writes "1 item" apart from
// "%n items".
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);

// Marks a text that a table keeps for translation where it is shown, with
// Tr and the same context.
constexpr const char* TrMark(const char* /*context*/, const char* source) {
    return source;
}

// `pattern` with each %1 to %9 replaced by its argument, in one pass, so
// that an argument's own "%2" stays as it is; a "%" before anything else is
// kept.
std::string FillIn(std::string_view pattern, const std::string* args, std::size_t count);

inline std::string FillText(std::string_view text) {
    return std::string(text);
}
inline std::string FillText(std::integral auto number) {
    return std::to_string(number);
}

template <typename... Args> std::string Fill(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> texts{FillText(args)...};
    return FillIn(pattern, texts.data(), texts.size());
}
