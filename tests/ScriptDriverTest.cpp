// The driver's JSON text: whatever bytes a label, a question or an input line
// holds, every string it prints is valid UTF-8 and valid JSON. And the
// driver's tape: in its folder, whatever the user's desktop holds.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "tests/Files.h"
#include "tools/ScriptDriver.h"

namespace {

// A strict reading of UTF-8, written from the code point ranges rather than
// from the driver's own byte ranges: each sequence decodes to one code point
// that needs exactly that many bytes, is no surrogate and is at most U+10FFFF.
bool validUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        std::size_t len = b < 0x80         ? 1
                          : (b >> 5) == 6  ? 2
                          : (b >> 4) == 14 ? 3
                          : (b >> 3) == 30 ? 4
                                           : 0;
        if (len == 0 || i + len > text.size())
            return false;
        unsigned cp = len == 1 ? b : b & (0xFFu >> (len + 1));
        for (std::size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static const unsigned least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += len;
    }
    return true;
}

// A JSON string as the driver must print it: quoted, no raw control
// character, every backslash starting a known escape.
bool validJsonString(const std::string& json) {
    if (json.size() < 2 || json.front() != '"' || json.back() != '"')
        return false;
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        auto c = static_cast<unsigned char>(json[i]);
        if (c < 0x20 || c == '"')
            return false;
        if (c != '\\')
            continue;
        char e = json[++i];
        if (e == 'u') {
            if (i + 4 >= json.size() - 1)
                return false;
            for (int k = 1; k <= 4; ++k)
                if (!std::isxdigit(static_cast<unsigned char>(json[i + k])))
                    return false;
            i += 4;
        } else if (std::string("\"\\/bfnrt").find(e) == std::string::npos) {
            return false;
        }
    }
    return true;
}

TEST(DriverJson, InvalidSequencesAreEscapedAndValidOnesPassThrough) {
    struct {
        const char* name;
        std::string in;
        std::string out;
    } rows[] = {
        {"surrogate", "\xED\xA0\x80", R"("\u00ed\u00a0\u0080")"},
        {"last surrogate", "\xED\xBF\xBF", R"("\u00ed\u00bf\u00bf")"},
        {"overlong slash in three bytes", "\xE0\x80\xAF", R"("\u00e0\u0080\u00af")"},
        {"overlong in four bytes", "\xF0\x8F\xBF\xBF", R"("\u00f0\u008f\u00bf\u00bf")"},
        {"overlong in two bytes", "\xC0\xAF", R"("\u00c0\u00af")"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R"("\u00f4\u0090\u0080\u0080")"},
        {"no such lead byte", "\xF5\x80\x80\x80", R"("\u00f5\u0080\u0080\u0080")"},
        {"cut off at the end", "1\xE2\x82", R"("1\u00e2\u0082")"},
        {"lone continuation", "\x80", R"("\u0080")"},
        {"control characters", std::string("\x01\x7F\t\n\r\0", 6), R"("\u0001\u007f\t\n\r\u0000")"},
        {"quote and backslash", "\"\\", R"("\"\\")"},
        {"euro sign", "\xE2\x82\xAC", "\"\xE2\x82\xAC\""},
        {"last before the surrogates", "\xED\x9F\xBF", "\"\xED\x9F\xBF\""},
        {"first after the surrogates", "\xEE\x80\x80", "\"\xEE\x80\x80\""},
        {"last code point", "\xF4\x8F\xBF\xBF", "\"\xF4\x8F\xBF\xBF\""},
        {"first four-byte code point", "\xF0\x90\x80\x80", "\"\xF0\x90\x80\x80\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(JsonString(row.in), row.out);
    }
}

// Every lead byte with every second byte, and a third and fourth byte from
// the edges of the continuation range and outside it.
TEST(DriverJson, EveryShortByteSequenceComesOutValid) {
    const unsigned char tails[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90,
                                   0x9F, 0xA0, 0xBF, 0xC0, 0xFF};
    for (int lead = 0; lead < 256; ++lead) {
        for (int second = 0; second < 256; ++second) {
            for (unsigned char third : tails) {
                for (unsigned char fourth : {static_cast<unsigned char>(0x80), third}) {
                    std::string in{static_cast<char>(lead), static_cast<char>(second),
                                   static_cast<char>(third), static_cast<char>(fourth)};
                    std::string out = JsonString(in);
                    ASSERT_TRUE(validUtf8(out)) << lead << " " << second << " " << int{third};
                    ASSERT_TRUE(validJsonString(out)) << out;
                }
            }
        }
    }
}

// Sets an environment variable while it lives, and puts back what was there.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The driver's folder is the whole of its world: a tape in the user's data
// folder, where the window would look, is neither loaded nor recorded over.
TEST(Driver, ReadsAndRecordsOnlyInItsFolder) {
    TempDir dir;
    const std::string userTape = "5\r\n1\r\n0\r\n7*7\r\n49\r\n49\r\n";
    WriteBytes(dir.sub("data/pennyrow/Pennyr20.txt"), userTape);
    WriteBytes(dir.sub("home/.local/share/pennyrow/Pennyr20.txt"), userTape);
    ScopedEnv xdg("XDG_DATA_HOME", dir.sub("data"));
    ScopedEnv home("HOME", dir.sub("home"));
    WriteBytes(dir.sub("driver/keep.txt"), "");

    std::istringstream in("type 12*3\nclick BtnRec\n");
    std::ostringstream out;
    ASSERT_EQ(RunScript(dir.sub("driver"), in, out), 0) << out.str();
    EXPECT_EQ(out.str().find("7*7"), std::string::npos) << out.str();
    EXPECT_EQ(ReadBytes(dir.sub("driver/Pennyr20.txt")), "5\r\n1\r\n0\r\n12*3\r\n36\r\n36\r\n");
    EXPECT_EQ(ReadBytes(dir.sub("data/pennyrow/Pennyr20.txt")), userTape);
    EXPECT_EQ(ReadBytes(dir.sub("home/.local/share/pennyrow/Pennyr20.txt")), userTape);
}

} // namespace
