/*
 * Checks how numbers, durations, collections and strings are turned into text and back, and that
 * hashes keep their values. Most tests walk a table of inputs and expected outputs, so a new case
 * is usually one more pair. Many inputs sit right at a limit: halves, thresholds, invalid bytes,
 * mixed line ends.
 */
#include "utils/Hash.h"
#include "utils/text/PrintCollection.h"
#include "utils/text/ShownText.h"
#include "utils/text/StringUtils.h"

#include <gmock/gmock.h>

using namespace VantorelTools;
using namespace VantorelTools::StringUtils;

namespace {

// An initializer_list does not own its elements; they live as long as the local variable set from
// the braces, so a table must not be returned or stored.
template <class Input, class Output = std::string>
using Cases = std::initializer_list<std::pair<Input, Output>>;

TEST(ShownText, Durations) {
    // A month is 30 days and a year 365, so 34218000 s, which is 396 days and an hour, reads "1 y
    // 1 m 1 d". The letter m stands for both months and minutes. In 3601 s the zero minutes also
    // cut off the second.
    const Cases<float> cases{{0, "0 s"},       {59.9f, "59 s"},       {60, "1 m"},
                             {3601, "1 h"},    {3661, "1 h 1 m 1 s"}, {90060, "1 d 1 h"},
                             {2592000, "1 m"}, {31622400, "1 y"},     {34218000, "1 y 1 m 1 d"},
                             {NAN, "0 s"},     {-61, "-1 m -1 s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Utils::ToShownTime(seconds), text);
    // Parts are not padded with zeros, and minutes appear even when they are 0.
    EXPECT_EQ(Utils::ToShownTimeShort(3725), "1:2:5");
    EXPECT_EQ(Utils::ToShownTimeShort(5), "0:5");
}

TEST(ShownText, Numbers) {
    // The suffix is chosen before rounding: 9999.5 is below 10000 and becomes a plain "10000", and
    // 999999.9 stays in thousands as "1000K". Four digits are kept with halves going to even, so
    // 12.345 gives 12.34 but 12.355 gives 12.36. Each T stands for 10^12, hence four of them for
    // 1e48.
    const Cases<double> cases{{9999, "9999"},    {9999.5, "10000"},   {10000, "10K"},      {12345, "12.34K"},
                              {12355, "12.36K"}, {123456, "123.5K"},  {1234567, "1.235M"}, {2.5e9, "2.5B"},
                              {1e48, "1TTTT"},   {999999.9, "1000K"}, {-5e6, "-5000000"},  {-3e12, "-3T"},
                              {-0.2, "0"},       {1.5e51, "1.5e+51"}, {NAN, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(Utils::ToStringWithSuffixes(value), text);
    EXPECT_EQ(Utils::ToShownMoney(1500), "$1500");
    // Joins "2", "4" and "0": halves go to even, and -0.1 loses its minus sign.
    EXPECT_EQ(Utils::ToString(2.5, 0) + Utils::ToString(3.5, 0) + Utils::ToString(-0.1, 0), "240");
    EXPECT_EQ(Utils::ToString(1.10f, 2), "1.1");
    EXPECT_THROW(Utils::ToString(1, 16), RangeError);
    // Percents are cut, not rounded: 0.53f is slightly below 0.53, and 0.29 * 100 falls just short
    // of 29 in binary.
    EXPECT_EQ(Utils::ToShownPercents(0.53f) + Utils::ToShownPercents(0.29), "52%28%");
}

TEST(PrintCollection, FiltersLimitsAndNests) {
    const std::vector items{1, 2, 3, 4};
    EXPECT_EQ(Utils::PrintCollection(std::vector<int>()), "NoItems");
    // The limit counts items that pass the filter, so 3 still fits after 2 is skipped.
    EXPECT_EQ(Utils::PrintCollection(items, {.maxCount = 2, .filter = [](int n) { return n != 2; }}), "1, 3");
    const auto prefix = [&](int n) {
        return Utils::PrintCollection(items, {.separator = "", .maxCount = n});
    };
    // The converter calls PrintCollection itself, so the inner call must not disturb the text the
    // outer one is building.
    EXPECT_EQ(Utils::PrintCollection(items, {.toString = prefix}), "1, 12, 123, 1234");
    EXPECT_EQ(Utils::PrintCollection(std::vector<std::optional<int>>{1, {}, 3}), "1, , 3");
}

// Stored preferences and the choice of levels depend on these very numbers.
TEST(Hash, NeverChanges) {
    EXPECT_EQ(Utils::ToHash(-1), 7323062550427);
    EXPECT_EQ(Utils::ToHash(INT64_MAX, INT64_MIN, 7), 6439432524697595994);
    EXPECT_EQ(Utils::ToHash(std::vector{1, 2}, std::identity()), 2527188149492781052);
    EXPECT_EQ(Utils::ToHash("a"), static_cast<std::int32_t>(0xE40C292C));
    // With nothing to mix in, the hash is the starting salt.
    EXPECT_EQ(Utils::ToHash(std::nullopt), Utils::startHashSalt);
}

TEST(StringUtils, ParsesNumbers) {
    // A comma or a point may mark the decimals, but not both in one number. A minus may also
    // trail, and parentheses negate.
    const Cases<const char*, std::optional<double>> cases{
        {"3,25", 3.25}, {" 1e3\n", 1000}, {"+.5", 0.5},    {"2-", -2},  {"(4)", -4},
        {"-¤7", -7},    {"1e-2", 0.01},   {"1.000,5", {}}, {"abc", {}}, {"", {}},
        {"--1", {}},    {"nan", {}},      {"1e999", {}}};
    for (const auto& [text, expected] : cases) {
        // Starts at 9 to show that a failed parse sets the value to 0 instead of leaving it alone.
        double value = 9;
        EXPECT_EQ(TryParse(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
}

TEST(StringUtils, ComparesVersions) {
    // True when the second version is at least the first; parts compare as numbers, so 10 beats 2.
    EXPECT_TRUE(VersionGreaterEquals("1.2", "1.10"));
    EXPECT_TRUE(VersionGreaterEquals("2.0-preview.3", "2.0"));
    EXPECT_FALSE(VersionGreaterEquals("1.2.3", "1.2"));
    EXPECT_THROW(VersionGreaterEquals("1.x", "1.2"), FormatError);
}

TEST(StringUtils, CountsCharactersRatherThanBytes) {
    EXPECT_EQ(WithMaxLength("żółw☺", 3), "żół");
    EXPECT_EQ(WithMaxLength(std::optional<std::string>(), 3), std::nullopt);
    EXPECT_EQ(GetCharSafe("żółw", 2), U'ł');
    // An empty pattern counts the characters, and the stray byte \xFF counts as one: 3.
    EXPECT_EQ(Count("żó\xFF", ""), 3);
    // Matches may overlap: "aa" starts at 0 and at 1.
    EXPECT_EQ(Count("aaa", "aa"), 2);
    EXPECT_EQ(LevenshteinDistance("flaw", "lawn"), 2);
    EXPECT_EQ(LevenshteinDistance("ż", "z"), 1);
}

TEST(StringUtils, ExpandsCodePoints) {
    const Cases<const char*> cases{{"a0x263A b 0x263A", "a☺ b ☺"},
                                   {"0x1F600!", "😀!"},
                                   {"0x26 0x263A", "& ☺"},
                                   {"ends 0x", "ends 0x"},
                                   {"ends 0x4", "ends 0x4"}};
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(WithUTF32Support(text), expanded);
    // A space or '!' may end the digits, but a letter such as z directly behind them is an error.
    EXPECT_THROW(WithUTF32Support("0x26z"), FormatError);
    // 0xD800 is a surrogate and no character by itself; the next value lies far beyond the last
    // code point, 0x10FFFF.
    EXPECT_THROW(WithUTF32Support("0xD800"), RangeError);
    EXPECT_THROW(WithUTF32Support("0xFFFFFFFFFF"), RangeError);
}

TEST(StringUtils, Lines) {
    // Several CRs before one LF make a single line end, whereas ToLf below simply drops a lone CR.
    EXPECT_EQ(WithLineEndings("a\r\r\nb", "|"), "a|b");
    EXPECT_EQ(ToLf("a\r\nb\rc"), "a\nbc");
    // The index counts characters: ż, ż, CR and LF take 0 to 3, so 4 is the 'a'.
    EXPECT_EQ(GetLineWithCharInd("żż\r\nab\r\nc", 4), "ab");
    EXPECT_EQ(ReplaceLineWith("one\ntwo\nthree", "w", "2"), "one\n2\nthree");
    EXPECT_THROW(ReplaceLineWith("one", "x", "2"), ArgumentError);
    // LF, CRLF and a lone CR each end one line; a CR then a LF a little later are two ends.
    using Split = std::vector<std::string_view>;
    EXPECT_EQ(Lines("a\nb\r\nc\rd\r\re"), (Split{"a", "b", "c", "d", "", "e"}));
    // Text that ends in a line end has an empty last line, and empty text is one empty line.
    EXPECT_EQ(Lines("a\n\r\n"), (Split{"a", "", ""}));
    EXPECT_EQ(Lines(""), Split{""});
}

} // namespace
