#pragma once

#include "utils/collections/Converting.h"

namespace VantorelTools::Utils {

void ForEach(std::ranges::input_range auto&& items, auto action) {
    std::ranges::for_each(items, action);
}

template <class Enum>
void ForEach(auto action) {
    ForEach(EnumValues<Enum>(), action);
}

void ForEachWithInd(std::ranges::input_range auto&& items, auto action) {
    for (int ind = 0; auto&& item : items)
        action(item, ind++);
}

/// The action may remove the item it is given.
void ForEachDownTo(std::ranges::random_access_range auto&& items, auto action) {
    for (int ind = LastInd(items); ind >= 0; --ind)
        action(At(items, ind));
}

/// Counts up or down from the first bound to the second, both included.
void FromTo(std::pair<int, int> bounds, auto action) {
    const int step = bounds.first < bounds.second ? 1 : -1;
    for (int i = bounds.first; i != bounds.second; i += step)
        action(i);
    action(bounds.second);
}

void Repeat(int count, auto action) {
    for (int i = 0; i < count; ++i)
        action();
}

template <class Key, class Value>
void Deconstruct(const std::pair<Key, Value>& pair, std::remove_const_t<Key>& key, Value& value) {
    std::tie(key, value) = pair;
}

} // namespace VantorelTools::Utils
