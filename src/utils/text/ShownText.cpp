#include "utils/text/ShownText.h"

#include "engine/base/Errors.h"
#include "utils/math/Numbers.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>

namespace VantorelTools::Utils {

namespace {

constexpr std::array suffixes{"K",  "M",  "B",  "T",  "aa", "ab",   "ac",   "ad",
                              "ae", "af", "ag", "ai", "ak", "MTTT", "BTTT", "TTTT"};

using TimeParts = std::array<int, 6>;

TimeParts PartsOf(float seconds) {
    const TimeSplit split = SplitTime(seconds);
    return {split.years, split.months, split.days, split.hours, split.minutes, split.seconds};
}

/// The first part that is not zero, but none later than `latest`.
int LeadingPart(const TimeParts& parts, int latest) {
    int first = 0;
    while (first < latest && parts[first] == 0)
        ++first;
    return first;
}

std::string GeneralText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Adding zero turns "-0" into "0".
    return fmt::format("{:.15g}", value + 0.0);
}

} // namespace

TimeSplit SplitTime(float seconds) {
    const auto take = [&](float unit) {
        const int count = TruncateToInt(seconds / unit);
        seconds -= static_cast<float>(count) * unit;
        return count;
    };
    return {take(31536000), take(2592000), take(86400), take(3600), take(60), take(1)};
}

std::string ToShownTime(float seconds) {
    constexpr std::array units{'y', 'm', 'd', 'h', 'm', 's'};
    constexpr std::array lastShownAfter{2, 2, 3, 5, 5, 5};

    const TimeParts parts = PartsOf(seconds);
    const int first = LeadingPart(parts, 5);
    std::string text = fmt::format("{0} {1}", parts[first], units[first]);
    for (int i = first + 1; i <= lastShownAfter[first] && parts[i] != 0; ++i)
        text += fmt::format(" {0} {1}", parts[i], units[i]);
    return text;
}

std::string ToShownTimeShort(float seconds) {
    const TimeParts parts = PartsOf(seconds);
    return fmt::to_string(fmt::join(parts.begin() + LeadingPart(parts, 4), parts.end(), ":"));
}

std::string ToStringWithSuffixes(double value) {
    if (!IsSane(value))
        return GeneralText(value);
    if (value < std::numeric_limits<int>::min())
        return "-" + ToStringWithSuffixes(-value);
    if (value < 10000)
        return fmt::to_string(RoundToInt(static_cast<float>(value)));

    const int magnitude = static_cast<int>(std::log10(value));
    const int group = magnitude / 3;
    if (group > std::ssize(suffixes))
        return fmt::format("{:.4g}", value);
    return ToString(value / std::pow(10.0, 3 * group), 3 - magnitude % 3) + suffixes[group - 1];
}

std::string ToShownMoney(double amount, bool dollarSign) {
    return (dollarSign ? "$" : "") + ToStringWithSuffixes(amount);
}

std::string ToShownPercents(float coef) {
    return fmt::format("{0}%", TruncateToInt(coef * 100));
}

std::string ToShownPercents(double coef) {
    return fmt::format("{0}%", TruncateToInt(coef * 100));
}

std::string ToString(double amount, int decimalPlaces) {
    if (!Between(decimalPlaces, 0, 15))
        throw RangeError("a number is shown with 0 to 15 decimals, not {0}", decimalPlaces);
    const double scale = PowerInt(10.0, decimalPlaces);
    const double scaled = amount * scale;
    return GeneralText(IsSane(scaled) ? std::nearbyint(scaled) / scale : amount);
}

} // namespace VantorelTools::Utils
