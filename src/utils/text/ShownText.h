#pragma once

#include "utils/Framework.h"

#include <string>

/// Numbers and durations as the player reads them, the same under every locale.
namespace VantorelTools::Utils {

/// A year counts 365 days and a month 30.
struct TimeSplit {
    int years = 0;
    int months = 0;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

TimeSplit SplitTime(float seconds);

/// The leading units up to the first zero, as in "1 h 5 m".
std::string ToShownTime(float seconds);

/// As in "1:2:5".
std::string ToShownTimeShort(float seconds);

/// Whole below 10000, from there four digits and a suffix, as in "12.34K".
std::string ToStringWithSuffixes(double value);

std::string ToShownMoney(double amount, bool dollarSign = true);

std::string ToShownPercents(float coef);
std::string ToShownPercents(double coef);

/// Rounded to 0..15 decimals with halves to even, without trailing zeros.
std::string ToString(double amount, int decimalPlaces);

} // namespace VantorelTools::Utils
