#pragma once

#include "utils/collections/Item.h"

#include <cmath>

namespace VantorelTools::Utils {

/// The natural order of keys. Not-a-number sorts first, which keeps the order strict.
struct KeyOrder {
    bool descending = false;

    template <class Key>
    bool operator()(const Key& a, const Key& b) const {
        return descending ? Less(b, a) : Less(a, b);
    }

private:
    template <class Key>
    static bool Less(const Key& a, const Key& b) {
        if constexpr (std::floating_point<Key>)
            return std::isnan(a) ? !std::isnan(b) : a < b;
        else
            return a < b;
    }
};

/// Items with equal keys keep their order.
void SortBy(std::ranges::random_access_range auto& items, auto byWhat, bool descending = false) {
    std::ranges::stable_sort(items, KeyOrder{descending}, byWhat);
}

template <class List>
List SortedBy(List&& items, auto byWhat, bool descending = false) {
    SortBy(items, byWhat, descending);
    return std::forward<List>(items);
}

/// Inserts before the first item whose key does not come earlier.
template <class T>
void AddSorted(std::vector<T>& items, std::type_identity_t<T> item, auto byWhat, bool descending = false) {
    const auto key = std::invoke(byWhat, item);
    const auto comesEarlier = [&](const auto& other) { return KeyOrder{descending}(other, key); };
    items.insert(std::ranges::find_if_not(items, comesEarlier, byWhat), std::move(item));
}

} // namespace VantorelTools::Utils
