/*
 * Looks a text up through one translator shared by the whole program, falls back to the English
 * source, then puts in counts and arguments.
 */
#include "tape/Translate.h"

namespace {

Translator current = nullptr;

} // namespace

void SetTranslator(Translator translator) {
    current = translator;
}

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
    std::string text;
    if (current != nullptr)
        text = current(context, source, disambiguation, n);
    if (text.empty())
        text = source;
    // The default n of -1 leaves "%n" as it stands; a count of 0 is still filled in.
    if (n >= 0) {
        const std::string count = std::to_string(n);
        for (std::size_t at = text.find("%n"); at != std::string::npos;
             at = text.find("%n", at + count.size()))
            text.replace(at, 2, count);
    }
    return text;
}

std::string FillIn(std::string_view pattern, const std::string* args, std::size_t count) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments, "%3" has index 2 and stays as written.
            if (index < count) {
                out += args[index];
                // Steps onto the digit, which the loop's own increment then passes.
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}
