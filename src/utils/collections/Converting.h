/*
 * Builds new vectors from ranges, tuples and enumerations. Most of the helpers end in ToList,
 * which copies the items, so their results do not depend on the source staying alive. Unify is the
 * exception: it gives a view and copies nothing.
 */
#pragma once

#include "utils/collections/Indexing.h"

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <any>
#include <span>
#include <tuple>

namespace VantorelTools::Utils {

template <std::ranges::input_range Items>
std::vector<Item<Items>> ToList(Items&& items) {
    std::vector<Item<Items>> list;
    std::ranges::copy(items, std::back_inserter(list));
    return list;
}

/// Throws CastError for an item that is no T.
template <class T>
std::vector<T> ToList(std::span<const std::any> items) {
    std::vector<T> list;
    for (const std::any& item : items) {
        // The pointer form gives null on a mismatch instead of throwing. The type must match
        // exactly, so an int is not accepted for a list of long.
        const T* typed = std::any_cast<T>(&item);
        // The list's size is the index of the failing item, as each item before it was added.
        if (!typed)
            throw CastError("item {0} is not of the list's type", list.size());
        list.push_back(*typed);
    }
    return list;
}

// The constraint on Rest rejects a tuple of mixed types at compile time.
template <class T, std::same_as<T>... Rest>
std::vector<T> ToList(const std::tuple<T, Rest...>& tuple) {
    return std::apply([](const auto&... items) { return std::vector<T>{items...}; }, tuple);
}

template <class T>
std::vector<T> ToListFromItem(T item) {
    return {std::move(item)};
}

/// A dictionary is copied as a dictionary, any other sequence as a list.
template <std::ranges::input_range Items>
auto Clone(Items&& items) {
    // Having a mapped_type is what marks a dictionary here; a set has none and becomes a list.
    if constexpr (requires { typename std::remove_cvref_t<Items>::mapped_type; })
        return items;
    else
        return ToList(items);
}

auto ConvertAll(std::ranges::input_range auto&& items, auto convert) {
    // Passing a reference keeps the view from copying the callable, so state that it changes stays
    // in one place.
    return ToList(std::views::transform(items, std::ref(convert)));
}

auto ConvertAllWithInd(std::ranges::input_range auto&& items, auto convert) {
    int ind = 0;
    // The numbering relies on ToList reading each position once, from first to last. A lazy view
    // that reads an item twice would skip numbers.
    return ConvertAll(items, [&](auto&& item) { return convert(item, ind++); });
}

template <std::ranges::input_range Items>
std::vector<Item<Items>> Filter(Items&& items, const OptionalPredicate<Items>& filter) {
    // An empty filter keeps everything.
    return filter ? ToList(std::views::filter(items, std::cref(filter))) : ToList(items);
}

auto FilterNulls(std::ranges::input_range auto&& items) {
    return Filter(items, [](const auto& item) { return !IsNull(item); });
}

auto FilterConvert(std::ranges::input_range auto&& items, auto convert) {
    // The conversions are stored before the nulls are dropped, so convert runs once per item.
    // Filtering a lazy transform would run it again for each item kept.
    return FilterNulls(ConvertAll(items, convert));
}

auto Reversed(const std::ranges::bidirectional_range auto& list) {
    return ToList(std::views::reverse(list));
}

/// A lazy view of the items of each collection in turn; `collections` must outlive it.
auto Unify(std::ranges::input_range auto& collections, auto getItems) {
    // The callable is moved into the view, so a temporary one may be passed.
    return std::views::join(std::views::transform(collections, std::move(getItems)));
}

/// The values of a described enumeration in ascending order.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    // The description follows the order of declaration, so enumerators declared as 5, 1, 3 need
    // sorting to come out as 1, 3, 5.
    std::ranges::sort(values);
    return values;
}

inline std::vector<int> GetIndsList(int count) {
    // A count of 3 gives 0, 1, 2. A negative count is raised to 0 and gives an empty list, since
    // iota must not start beyond its end.
    return ToList(std::views::iota(0, std::max(count, 0)));
}

std::vector<int> GetIndsList(const std::ranges::sized_range auto& list) {
    return GetIndsList(CountSafe(list));
}

} // namespace VantorelTools::Utils
