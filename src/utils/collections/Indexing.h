/*
 * Reaches items by int index and offers several answers to an index outside the list. At throws,
 * GetElementSafe and GetElementSafeExpensive return a value-initialized item, and ClampedInd moves
 * the index to the nearest end. The checks all rest on LastInd and IndIsValid, so they agree on
 * which indexes are valid.
 */
#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "utils/collections/Item.h"

namespace VantorelTools::Utils {

int LastInd(const std::ranges::sized_range auto& list) {
    // The signed size makes an empty list give -1 instead of wrapping around, and IndIsValid then
    // rejects every index.
    return static_cast<int>(std::ranges::ssize(list)) - 1;
}

/// Takes a list, or a pointer or optional that may hold one.
template <class List>
int CountSafe(const List& list) {
    if constexpr (std::ranges::sized_range<List>)
        return static_cast<int>(std::ranges::ssize(list));
    else
        return list ? CountSafe(*list) : 0;
}

bool IndIsValid(const std::ranges::sized_range auto& list, int ind) {
    return ind >= 0 && ind <= LastInd(list);
}

bool DebugIndIsValid(const std::ranges::sized_range auto& list, int ind) {
    const bool valid = IndIsValid(list, ind);
    if (!valid)
        Log::Error("ind is invalid, count = {0}, ind = {1}", CountSafe(list), ind);
    return valid;
}

/// Indexing that throws RangeError outside the list.
decltype(auto) At(std::ranges::random_access_range auto&& list, int ind) {
    if (!IndIsValid(list, ind))
        throw RangeError("index {0} is outside a list of {1} items", ind, CountSafe(list));
    return std::ranges::begin(list)[ind];
}

template <std::ranges::random_access_range Items>
Item<Items> GetElementSafe(const Items& items, int ind) {
    return IndIsValid(items, ind) ? At(items, ind) : Item<Items>{};
}

// Steps through the items and counts ind down, so it also serves ranges without random access.
// With ind 2 over {a, b, c} it passes a at 2 and b at 1, and returns c at 0.
template <std::ranges::input_range Items>
Item<Items> GetElementSafeExpensive(Items&& items, int ind) {
    for (auto&& item : items) {
        if (ind < 0)
            break;
        if (ind-- == 0)
            return item;
    }
    return {};
}

/// 0 for an empty list.
int ClampInd(const std::ranges::sized_range auto& list, int ind) {
    // The lower bound is applied last, because LastInd is -1 for an empty list. With three items,
    // 7 becomes 2 and -4 becomes 0.
    return std::max(0, std::min(ind, LastInd(list)));
}

// An empty list still throws RangeError, because the clamped index 0 is not valid there.
decltype(auto) ClampedInd(std::ranges::random_access_range auto& items, int ind) {
    return At(items, ClampInd(items, ind));
}

decltype(auto) GetElementBounded(std::ranges::random_access_range auto& items, int ind) {
    return ClampedInd(items, ind);
}

} // namespace VantorelTools::Utils
