/*
 * Parses numbers in loosely written forms and compares dotted versions. Both real overloads share
 * ParseReal, which peels off the currency mark and the sign before ParseWhole demands that the
 * whole rest be a number. A failed parse returns false and leaves zero in the output. The version
 * comparison reads its parts through the integer overload.
 */
#include "engine/base/Errors.h"
#include "utils/text/StringUtils.h"

#include <charconv>

namespace VantorelTools::StringUtils {

namespace {

/// Removes `mark` from whichever end of the text has it.
bool TakeMark(std::string_view& text, std::string_view mark) {
    if (text.starts_with(mark))
        text.remove_prefix(mark.size());
    else if (text.ends_with(mark))
        text.remove_suffix(mark.size());
    else
        return false;
    text = Trim(text);
    return true;
}

template <class Number>
bool ParseWhole(std::string_view text, Number& val) {
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, val);
    // "12a" reads as 12 but stops before the end, so it fails, as does a number out of range.
    const bool parsed = error == std::errc() && end == last;
    if (!parsed)
        val = 0;
    return parsed;
}

template <class Number>
bool ParseReal(std::string_view str, Number& val) {
    constexpr std::string_view CurrencySign = "\u00A4";

    // "1,5" reads as 1.5, while "1,234.5" ends up with two dots and is refused. The views below
    // point into this string.
    const std::string dotted = Replace(str, ",", ".");
    std::string_view text = Trim(dotted);
    const bool currencyOutside = TakeMark(text, CurrencySign);
    bool negative = text.starts_with('(') && text.ends_with(')');
    if (negative)
        text = Trim(text.substr(1, text.size() - 2));
    else if (!TakeMark(text, "+"))
        negative = TakeMark(text, "-");
    if (!currencyOutside)
        TakeMark(text, CurrencySign);

    // This keeps out a second sign, and words such as "nan" and "inf".
    val = 0;
    if (text.find_first_of("0123456789.") != 0 || !ParseWhole(text, val))
        return false;
    if (negative)
        val = -val;
    return true;
}

std::vector<std::string_view> VersionParts(std::string_view version) {
    return Split(version.substr(0, version.find("-preview")), '.');
}

} // namespace

bool TryParse(std::string_view str, double& val) {
    return ParseReal(str, val);
}

bool TryParse(std::string_view str, float& val) {
    return ParseReal(str, val);
}

bool TryParse(std::string_view str, int& val) {
    str = Trim(str);
    // from_chars accepts a minus but no plus. The plus of "+-5" stays, so that the text fails
    // instead of giving -5.
    if (str.starts_with('+') && !str.starts_with("+-"))
        str.remove_prefix(1);
    return ParseWhole(str, val);
}

bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion) {
    const auto minParts = VersionParts(minVersion);
    const auto checkedParts = VersionParts(checkedVersion);
    for (std::size_t i = 0; i < minParts.size(); ++i) {
        // A missing part counts as lower, even against zero: 1.2 does not reach 1.2.0, but 1.2.5
        // reaches 1.2.
        if (i == checkedParts.size())
            return false;
        int least = 0;
        int checked = 0;
        if (!TryParse(minParts[i], least) || !TryParse(checkedParts[i], checked))
            throw FormatError("cant parse verisons: {0} or {1}", minVersion, checkedVersion);
        // The first differing part decides, as a number: 1.10 is above 1.9.
        if (checked != least)
            return checked > least;
    }
    return true;
}

} // namespace VantorelTools::StringUtils
