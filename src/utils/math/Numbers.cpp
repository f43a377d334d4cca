/*
 * Scalar arithmetic for interpolation, rounding, range tests and signs. Conversions to int,
 * including the result of Pow, pass through TruncateToInt, which keeps them within the range of
 * int.
 */
#include "utils/math/Numbers.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>

namespace VantorelTools::Utils {

int TruncateToInt(double val) {
    using Limits = std::numeric_limits<int>;
    // Casting not-a-number or an out-of-range double to int is undefined, so both are handled
    // before the cast: 3e9 gives 2147483647.
    return std::isnan(val) ? 0 : static_cast<int>(Clamp(val, Limits::min(), Limits::max()));
}

int RoundToInt(double val) {
    return TruncateToInt(std::nearbyint(val));
}

double MoveTowards(double curr, double tgt, double maxDelta) {
    // Returning the target here prevents overshooting: from 9 towards 10 by 3 gives 10. A negative
    // maxDelta moves away from the target.
    if (maxDelta >= std::abs(curr - tgt))
        return tgt;
    return curr < tgt ? curr + maxDelta : curr - maxDelta;
}

double Clamp(double val, double min, double max) {
    // The upper bound is applied last, so max wins if the bounds are reversed.
    return std::min(std::max(val, min), max);
}

double Lerp(double from, double to, double t) {
    t = Clamp(t, 0, 1);
    return t * to + (1 - t) * from;
}

float Sqr(float f) {
    return f * f;
}

int Pow(int basE, int power) {
    // Large results stop at the limits of int, and a fraction is rounded: Pow(2, -1) gives 0.
    return RoundToInt(std::pow(static_cast<float>(basE), static_cast<float>(power)));
}

float Multiply(std::span<const float> items) {
    // The product of no items is 1.
    return std::accumulate(items.begin(), items.end(), 1.0f, std::multiplies());
}

float Sigmoid(float x) {
    return 1 / (std::exp(-x) + 1);
}

float SigmoidInverse(float s) {
    // The result is finite only for s strictly between 0 and 1; 0.5 gives 0.
    return -std::log(1 / s - 1);
}

bool Between(int val, int min, int max, bool including) {
    // With including, a value equal to either bound passes even if min is above max, unlike in
    // InRange.
    return (min < val && val < max) || (including && (val == min || val == max));
}

bool InRange(float v, float min, float max, bool including) {
    return including ? min <= v && v <= max : min < v && v < max;
}

int Sign(int val) {
    return (val > 0) - (val < 0);
}

int Sign(float val) {
    // The comparison yields a bool, which selects the Sign(bool) overload.
    return val == 0 ? 0 : Sign(val > 0);
}

int Sign(bool val) {
    return val ? 1 : -1;
}

} // namespace VantorelTools::Utils
