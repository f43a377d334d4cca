/*
 * Changes vectors in place, by adding under a condition, removing or swapping. Null tests go
 * through IsNull, and swapping by position goes through At, so a bad index throws. Adding,
 * AddingRange and Without also return the list, so that calls can be chained.
 */
#pragma once

#include "utils/collections/Indexing.h"

#include <optional>

namespace VantorelTools::Utils {

template <class T>
void AddIfNotExists(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

// Each item is checked against the list as it grows, so repeats within the range are dropped too:
// {1} with the range {2, 2} becomes {1, 2}. Every check is a linear search.
template <class T>
void AddRangeIfNotExists(std::vector<T>& list, std::ranges::input_range auto&& range) {
    for (auto&& item : range)
        AddIfNotExists(list, item);
}

// An item of a type that cannot be null, such as an int, is always added.
template <class T>
void AddIfNotNull(std::vector<T>& list, std::type_identity_t<T> item) {
    if (!IsNull(item))
        list.push_back(std::move(item));
}

template <class T>
void AddRepetative(std::vector<T>& list, const std::type_identity_t<T>& item, int count) {
    // A negative count is raised to 0, since insert takes an unsigned count and would read -1 as a
    // huge number.
    list.insert(list.end(), std::max(count, 0), item);
}

/// Creates the list with its first item.
template <class T>
void AddSafe(std::optional<std::vector<T>>& list, std::type_identity_t<T> item) {
    if (!IsNull(item))
        (list ? *list : list.emplace()).push_back(std::move(item));
}

// The chaining forms hand back the list they were given: by reference, or by value for a temporary.

template <class List>
List Adding(List&& list, Item<List> item) {
    list.push_back(std::move(item));
    // For an lvalue argument List is itself a reference type, so this returns the caller's list
    // without copying it; for a temporary it moves the list out.
    return std::forward<List>(list);
}

template <class List>
List AddingRange(List&& list, std::ranges::input_range auto&& items) {
    std::ranges::copy(items, std::back_inserter(list));
    return std::forward<List>(list);
}

/// Removes the first occurrence.
template <class List>
List Without(List&& list, const Item<List>& item) {
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
    return std::forward<List>(list);
}

template <class T>
void RemoveLast(std::vector<T>& list) {
    // pop_back on an empty vector is undefined behaviour, so this case has to be stopped first.
    if (list.empty())
        throw RangeError("an empty list has no last item to remove");
    list.pop_back();
}

template <class T>
void RemoveNulls(std::vector<T>& items) {
    std::erase_if(items, IsNull<T>);
}

template <class T>
void Swap(T& t1, T& t2) {
    std::ranges::swap(t1, t2);
}

template <class T>
void Swap(std::vector<T>& list, int ind1, int ind2) {
    // Both positions are checked before anything moves, so a RangeError leaves the list unchanged.
    std::ranges::swap(At(list, ind1), At(list, ind2));
}

} // namespace VantorelTools::Utils
