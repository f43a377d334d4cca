#include "engine/base/Errors.h"
#include "engine/base/Static.h"
#include "utils/text/StringUtils.h"
#include "utils/text/Utf8.h"

#include <utf8proc.h>

#include <charconv>
#include <numeric>

namespace VantorelTools::StringUtils {

namespace {

/// The edit distance needs only one row of its table at a time.
Static<std::vector<int>> distanceRow;

int CountBetween(OptionalText s, char first, char last) {
    const auto inRange = [=](char c) { return c >= first && c <= last; };
    return static_cast<int>(std::ranges::count_if(s.value_or(""), inRange));
}

/// "0x", the character after it, and the letters and digits that follow.
std::string_view SequenceAtStart(std::string_view text) {
    std::string_view rest = text.substr(Utf8::Prefix(text, 3).size());
    while (IsLetterOrDigit(GetCharSafe(rest, 0)))
        Utf8::TakeFirst(rest);
    return text.substr(0, text.size() - rest.size());
}

char32_t ParseCodePoint(std::string_view sequence) {
    std::uint32_t codePoint = 0;
    const char* last = sequence.data() + sequence.size();
    const auto [end, error] = std::from_chars(sequence.data() + 2, last, codePoint, 16);
    if (end != last)
        throw FormatError("{0} is not a hexadecimal number", sequence);
    if (error != std::errc())
        throw RangeError("{0} is not a code point", sequence);
    return codePoint;
}

} // namespace

int LengthSafe(OptionalText s) {
    return static_cast<int>(Utf8::Decode(s.value_or("")).size());
}

std::string ClampLength(std::string_view str, int maxChars) {
    if (maxChars < 0)
        throw RangeError("a text cannot be cut to {0} characters", maxChars);
    return std::string(Utf8::Prefix(str, maxChars));
}

std::string WithMaxLength(std::string_view s, int maxLength) {
    return ClampLength(s, maxLength);
}

char32_t GetCharSafe(std::string_view text, int ind) {
    text.remove_prefix(Utf8::Prefix(text, ind).size());
    return ind < 0 || text.empty() ? U'\0' : Utf8::TakeFirst(text);
}

bool IsLetter(char32_t ch) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(ch));
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

bool IsDigit(char32_t ch) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(ch)) == UTF8PROC_CATEGORY_ND;
}

bool IsLetterOrDigit(char32_t ch) {
    return IsLetter(ch) || IsDigit(ch);
}

int DigitsCount(OptionalText s) {
    return CountBetween(s, '0', '9');
}

int LowerCaseLettersCount(OptionalText s) {
    return CountBetween(s, 'a', 'z');
}

bool HasDigits(OptionalText s) {
    return DigitsCount(s) > 0;
}

std::string RemoveDigits(std::string_view s) {
    std::string result(s);
    std::erase_if(result, [](char c) { return c >= '0' && c <= '9'; });
    return result;
}

std::string WithUTF32Support(std::string_view str) {
    // One sequence at a time: replacing every copy of "0x263" would also eat the start of "0x263A".
    std::string result;
    for (std::size_t at; (at = str.find("0x")) != str.npos && GetCharSafe(str.substr(at), 3) != 0;) {
        const std::string_view sequence = SequenceAtStart(str.substr(at));
        result.append(str.substr(0, at)).append(Utf8::Encode(ParseCodePoint(sequence)));
        str.remove_prefix(at + sequence.size());
    }
    return result.append(str);
}

int LevenshteinDistance(std::string_view s, std::string_view t) {
    const std::u32string target = Utf8::Decode(t);
    std::vector<int>& row = distanceRow;
    row.resize(target.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    while (!s.empty()) {
        const char32_t character = Utf8::TakeFirst(s);
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j) {
            const int substituted = diagonal + (character != target[j - 1]);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, substituted});
        }
    }
    return row.back();
}

} // namespace VantorelTools::StringUtils
