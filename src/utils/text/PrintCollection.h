#pragma once

#include "engine/base/Errors.h"
#include "utils/collections/Item.h"

#include <boost/describe.hpp>

#include <string>

namespace VantorelTools::Utils {

/// Borrows an empty text builder. Each of several nested PrintCollection calls has its own.
std::string GetPCSB();
void ReturnPCSB(std::string sb);

/// An item's own text: its ToString(), its enumerator's name or its format; empty for a null item.
template <class T>
std::string OwnText(const T& item) {
    if constexpr (requires { item.ToString(); })
        return item.ToString();
    else if constexpr (boost::describe::has_describe_enumerators<T>::value)
        return boost::describe::enum_to_string(item, "");
    else if constexpr (requires { *item, !item; } && !std::convertible_to<T, std::string_view>)
        return item ? OwnText(*item) : "";
    else if constexpr (fmt::is_formattable<T>::value)
        return fmt::to_string(item);
    else
        throw ArgumentError("these items have no text of their own, so toString is needed");
}

template <class T>
struct PrintOptions {
    std::string_view separator = ", ";
    std::string_view whenNoItems = "NoItems";
    /// -1 prints all.
    int maxCount = -1;
    std::function<std::string(const T&)> toString;
    std::function<bool(const T&)> filter;
};

/// Joins items into one text, for logs and debug views.
template <std::ranges::input_range Items>
std::string PrintCollection(Items&& items, const PrintOptions<Item<Items>>& options = {}) {
    std::string sb = GetPCSB();
    int printed = 0;
    for (const Item<Items>& item : items) {
        if (options.filter && !options.filter(item))
            continue;
        if (printed > 0)
            sb += options.separator;
        sb += options.toString ? options.toString(item) : OwnText(item);
        if (++printed == options.maxCount)
            break;
    }
    std::string text(printed > 0 ? sb : options.whenNoItems);
    ReturnPCSB(std::move(sb));
    return text;
}

} // namespace VantorelTools::Utils
