#pragma once

#include "engine/base/Ref.h"
#include "utils/Framework.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <vector>

namespace VantorelTools::Utils {

template <class Items>
using Item = std::ranges::range_value_t<Items>;

/// What `function` makes of an item.
template <class Function, class Items>
using Converted = std::remove_cvref_t<std::invoke_result_t<Function&, std::ranges::range_reference_t<Items>>>;

/// A test of an item that the caller may leave out.
template <class Items>
using OptionalPredicate = std::function<bool(const Item<Items>&)>;

/// Whether a pointer, an optional or a Ref holds nothing. A Ref to a destroyed object is not null.
template <class T>
bool IsNull(const T& item) {
    if constexpr (std::derived_from<T, RefBase>)
        return !item.assigned();
    else if constexpr (requires { *item, !item; })
        return !item;
    else
        return false;
}

} // namespace VantorelTools::Utils
