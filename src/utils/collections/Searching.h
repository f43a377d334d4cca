/*
 * Searches, tests and summarizes ranges with a caller's predicate or key function. Most searches
 * go through FindIndex or TryGetValue, and a search that returns an item gives a value-initialized
 * one when it finds nothing. The pair overloads of All and Any compare two sequences passed by
 * pointer, and accept null for either. None of these functions reorders or resizes the range.
 */
#pragma once

#include "utils/collections/Item.h"

#include <utility>

namespace VantorelTools::Utils {

template <std::ranges::input_range Items>
bool TryGetValue(Items&& list, auto predicate, Item<Items>& t) {
    const auto found = std::ranges::find_if(list, predicate);
    const bool exists = found != std::ranges::end(list);
    // A miss overwrites t as well, so a value the caller put there beforehand does not survive as
    // a default.
    t = exists ? *found : Item<Items>{};
    return exists;
}

// A miss looks the same as finding a value-initialized item: a result of 0 from a list of ints can
// mean either. TryGetValue tells the two apart.
template <std::ranges::input_range Items>
Item<Items> Find(Items&& items, auto predicate) {
    Item<Items> item{};
    TryGetValue(items, predicate, item);
    return item;
}

/// -1 when no item passes.
int FindIndex(std::ranges::input_range auto&& items, auto predicate) {
    int ind = 0;
    for (auto&& item : items) {
        if (std::invoke(predicate, item))
            return ind;
        ++ind;
    }
    return -1;
}

// Goes through the whole range and keeps the latest match, because an input range cannot be walked
// backwards. Gives -1 when nothing passes.
int FindLastIndex(std::ranges::input_range auto&& items, auto predicate) {
    int last = -1;
    for (int ind = 0; auto&& item : items) {
        if (std::invoke(predicate, item))
            last = ind;
        ++ind;
    }
    return last;
}

/// Finds nothing when several items pass.
template <std::ranges::forward_range Items>
Item<Items> FindOnlyOne(Items&& items, auto predicate) {
    const auto end = std::ranges::end(items);
    const auto first = std::ranges::find_if(items, predicate);
    // The test for end comes first because std::next must not step past it. The rest is then
    // searched for a second match: for even numbers, {1, 2, 3} gives 2, while {1, 2, 4} gives 0.
    if (first == end || std::ranges::any_of(std::next(first), end, predicate))
        return {};
    return *first;
}

int IndexOfExpensive(std::ranges::input_range auto&& items, const auto& item) {
    return FindIndex(items, [&](const auto& candidate) { return candidate == item; });
}

// This is the same linear scan as IndexOfExpensive, open only to random access ranges.
int IndexOf(const std::ranges::random_access_range auto& list, const auto& item) {
    return IndexOfExpensive(list, item);
}

template <std::ranges::input_range Items>
bool Any(Items&& items, const OptionalPredicate<Items>& condition) {
    // An empty condition gives false even when there are items. std::cref keeps the std::function
    // from being copied into the algorithm.
    return condition && std::ranges::any_of(items, std::cref(condition));
}

/// Tests only the positions `startInd` through `endInd`.
bool All(std::ranges::input_range auto&& items, auto predicate, int startInd, int endInd) {
    // The count starts at -1 because it is raised before each test, which makes the first item
    // position 0. Positions outside the bounds count as passed, so bounds that cover no item give
    // true.
    int ind = -1;
    return std::ranges::all_of(items, [&](auto&& item) {
        ++ind;
        return ind < startInd || ind > endInd || std::invoke(predicate, item);
    });
}

/// Whether every item of either sequence has a partner in the other; false when one is null.
template <class First, class Second>
bool All(std::pair<First*, Second*> tuple, auto condition) {
    const auto allMatched = [](auto& items, auto& partners, auto matches) {
        return std::ranges::all_of(items, [&](auto& item) {
            return std::ranges::any_of(partners, [&](auto& partner) { return matches(item, partner); });
        });
    };
    // Both directions are needed: {1} against {1, 2} passes the first, but 2 has no partner in the
    // second. The second pass swaps the arguments back, so condition receives an item of the first
    // sequence and then one of the second. Partners may be shared, so {1, 1} matches {1}, and two
    // empty sequences match.
    return tuple.first && tuple.second && allMatched(*tuple.first, *tuple.second, condition) &&
           allMatched(*tuple.second, *tuple.first, [&](auto& b, auto& a) { return condition(a, b); });
}

/// Whether the items at some position that both sequences have pass together.
template <class First, class Second>
bool Any(std::pair<First*, Second*> tuple, auto condition) {
    if (!tuple.first || !tuple.second)
        return false;
    // mismatch walks both sequences while the negated condition holds, and so stops at the first
    // position where condition passes. Reaching the end of either one means that no position did.
    // With equality, {1, 2, 3} and {5, 2} stop at position 1 and give true.
    const auto [a, b] = std::ranges::mismatch(*tuple.first, *tuple.second, std::not_fn(condition));
    return a != std::ranges::end(*tuple.first) && b != std::ranges::end(*tuple.second);
}

template <class Enum>
bool EnumEquals(Enum a, Enum b) {
    return a == b;
}

/// Calls `onDuplicateFound(i, j, key)` for each two positions with equal keys that are not null.
template <class T>
void ForeachDuplicate(const std::vector<T>& list, auto whatToCompare, auto onDuplicateFound) {
    for (int i = 0; i < std::ssize(list); ++i) {
        // Starting j after i reports each pair once and with i < j. Three equal keys give (0, 1),
        // (0, 2) and (1, 2), so the callback runs three times.
        for (int j = i + 1; j < std::ssize(list); ++j) {
            const auto key = std::invoke(whatToCompare, list[i]);
            if (!IsNull(key) && key == std::invoke(whatToCompare, list[j]))
                onDuplicateFound(i, j, key);
        }
    }
}

// Returns the largest value, not the item that has it. defaultValue is used only for an empty
// range and does not act as a lower limit.
template <std::ranges::forward_range Items, class GetValue>
auto Max(Items&& items, GetValue getValue, Converted<GetValue, Items> defaultValue = {}) {
    const auto best = std::ranges::max_element(items, {}, getValue);
    return best == std::ranges::end(items) ? defaultValue : std::invoke(getValue, *best);
}

template <std::ranges::forward_range Items, class GetValue>
auto Min(Items&& items, GetValue getValue, Converted<GetValue, Items> defaultValue = {}) {
    const auto best = std::ranges::min_element(items, {}, getValue);
    return best == std::ranges::end(items) ? defaultValue : std::invoke(getValue, *best);
}

/// The first of the items with the largest value.
template <std::ranges::forward_range Items>
Item<Items> MaxItem(Items&& items, auto getValue) {
    return std::ranges::empty(items) ? Item<Items>{} : *std::ranges::max_element(items, {}, getValue);
}

// The first of the items with the smallest value, or a value-initialized item for an empty range.
template <std::ranges::forward_range Items>
Item<Items> MinItem(Items&& items, auto getValue) {
    return std::ranges::empty(items) ? Item<Items>{} : *std::ranges::min_element(items, {}, getValue);
}

/// Not a number for no items.
float Mean(std::ranges::input_range auto&& items, auto getValue) {
    float sum = 0;
    float count = 0;
    for (auto&& item : items) {
        sum += std::invoke(getValue, item);
        ++count;
    }
    return sum / count;
}

} // namespace VantorelTools::Utils
