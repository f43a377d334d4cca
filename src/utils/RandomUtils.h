#pragma once

#include "utils/Collections.h"

#include <cstdint>
#include <span>

/// Draws from the engine's shared generator.
namespace VantorelTools::Utils {

/// Both ends are possible.
int Random(int from, int to);
float Random(float from, float to);
float RandomBetween(float v1, float v2);

int RandomInt();
std::int64_t RandomLong();

bool Chance(float chance);

/// 0 when `count` is 0.
int RandomInd(int count);

int RandomInd(const std::ranges::sized_range auto& list) {
    return RandomInd(CountSafe(list));
}

/// An index drawn in proportion to its weight; -1 for no weights.
int RandomFromProbabilities(std::span<const float> weights);

template <std::ranges::random_access_range List>
Item<List> RandomElement(const List& list, Item<List> ifEmpty = {}) {
    return std::ranges::empty(list) ? ifEmpty : At(list, RandomInd(list));
}

int RandomIndWhere(const std::ranges::random_access_range auto& list, auto condition) {
    return IndexOf(list, RandomElement(Filter(list, condition)));
}

/// A shuffled copy.
auto Shuffle(std::ranges::input_range auto&& items) {
    auto list = ToList(items);
    for (int i = 0; i < LastInd(list); ++i)
        Swap(list, i, Random(i, LastInd(list)));
    return list;
}

template <class Enum>
Enum RandomEnumElement() {
    return RandomElement(EnumValues<Enum>());
}

template <class Enum>
Enum RandomValue() {
    return RandomEnumElement<Enum>();
}

} // namespace VantorelTools::Utils
