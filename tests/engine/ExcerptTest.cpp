#include "engine/base/Excerpt.h"

#include <gmock/gmock.h>

using Engine::Excerpt;
using Engine::Quote;

namespace {

std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(Excerpt, KeepsAHundredBytesAndCutsOnlyBetweenCharacters) {
    const std::string a99(99, 'a');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {a99 + "b", a99 + "b"},
        {a99 + "bc", a99 + "b… (1 byte more)"},
        // Two, three and four bytes that the limit would split.
        {a99 + "ż", a99 + "… (2 bytes more)"},
        {a99.substr(1) + "☺", a99.substr(1) + "… (3 bytes more)"},
        {a99.substr(2) + "😀", a99.substr(2) + "… (4 bytes more)"},
        {a99 + "😀", a99 + "… (4 bytes more)"},
        {a99.substr(1) + "żż", a99.substr(1) + "ż… (2 bytes more)"},
        // Bytes that are no UTF-8 still leave nearly the whole excerpt, each shown escaped.
        {std::string(200, '\x80'), Repeated("\\x80", 97) + "… (103 bytes more)"},
    };
    for (const auto& [value, excerpt] : cases)
        EXPECT_EQ(Excerpt(value), excerpt) << value.size() << " bytes";
    EXPECT_EQ(Excerpt(std::string(100'000, 'x')), std::string(100, 'x') + "… (99900 bytes more)");
}

TEST(Excerpt, ShowsWhatAWindowOrATerminalWouldNotPrintAsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"a\nb\r\tc", "a\\x0ab\\x0d\\x09c"},
        {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
        {std::string("nul\0here\x7f", 9), "nul\\x00here\\x7f"},
        // A control of the second set, a line separator, a byte order mark and a right-to-left override.
        {"\u0085\u2028\uFEFFGeneralConfig\u202E", "\\u{85}\\u{2028}\\u{feff}GeneralConfig\\u{202e}"},
        {"\xff\xfe"
         "a",
         "\\xff\\xfea"},
        {"żółw ☺ 😀", "żółw ☺ 😀"},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(Excerpt(value), shown);
}

TEST(Excerpt, AQuoteThatIsCutKeepsItsClosingMark) {
    EXPECT_EQ(Quote("1e400"), "\"1e400\"");
    EXPECT_EQ(Quote("a\x1b"), "\"a\\x1b\"");
    EXPECT_EQ(Quote(std::string(150, 'x')), "\"" + std::string(100, 'x') + "…\" (50 bytes more)");
}

} // namespace
