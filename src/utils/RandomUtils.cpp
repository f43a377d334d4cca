/*
 * Draws numbers, chances and weighted indices through the engine's generator.
 */
#include "utils/RandomUtils.h"

#include "engine/base/Random.h"

#include <limits>
#include <numeric>

namespace VantorelTools::Utils {

int Random(int from, int to) {
    return Random::RangeInclusive(from, to);
}

float Random(float from, float to) {
    return Random::Range(from, to);
}

float RandomBetween(float v1, float v2) {
    return Random(std::min(v1, v2), std::max(v1, v2));
}

int RandomInt() {
    return Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

std::int64_t RandomLong() {
    const auto high = static_cast<std::uint64_t>(RandomInt()) << 32;
    // A negative low half is sign-extended and takes one from the high half, but different pairs
    // still give different sums.
    return static_cast<std::int64_t>(high + static_cast<std::uint64_t>(RandomInt()));
}

bool Chance(float chance) {
    return Random::value() < chance;
}

int RandomInd(int count) {
    return Random::Range(0, count);
}

int RandomFromProbabilities(std::span<const float> weights) {
    float left = std::accumulate(weights.begin(), weights.end(), 0.0f) * Random::value();
    // With weights 1 and 3 and a draw of 0.5, left starts at 2, falls to 1, then to -2, which
    // picks index 1. Rounding or all-zero weights can leave it at 0 or more, hence the fallback to
    // the last index.
    const int picked = FindIndex(weights, [&](float weight) { return (left -= weight) < 0; });
    return picked >= 0 ? picked : LastInd(weights);
}

} // namespace VantorelTools::Utils
