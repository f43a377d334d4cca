#pragma once

#include "utils/text/PrintCollection.h"

#include <algorithm>
#include <vector>

namespace VantorelTools::Utils {

/// The positions of items that must each stand after the next, and the last after the first; empty when
/// there are none.
std::vector<std::size_t> FindOrderCycle(std::size_t count,
                                        const std::function<bool(std::size_t, std::size_t)>& mustFollow);

/// Reorders until no item is followed by one it must stand after, which `compare(item, other) > 0` says.
/// An item that moves lands right behind the first later item that it must follow. A cycle is an
/// InvalidOperationError that names its items by `toString`, or else by their own text.
template <class T>
void SortPartialOrder(
    std::vector<T>& items, auto compare,
    const std::function<std::string(const std::type_identity_t<T>&)>& toString = OwnText<T>) {
    const auto mustFollow = [&](std::size_t a, std::size_t b) { return compare(items[a], items[b]) > 0; };
    if (const auto cycle = FindOrderCycle(items.size(), mustFollow); !cycle.empty()) {
        const auto name = [&](std::size_t position) { return toString(items[position]); };
        throw InvalidOperationError("the order has a cycle: {0} after {1}",
                                    PrintCollection(cycle, {.separator = " after ", .toString = name}),
                                    name(cycle.front()));
    }

    for (bool moved = true; std::exchange(moved, false);) {
        for (auto item = items.begin(); item != items.end();) {
            const auto isLeader = [&](const T& later) { return compare(*item, later) > 0; };
            const auto leader = std::find_if(item + 1, items.end(), isLeader);
            if (leader == items.end()) {
                ++item;
            } else {
                std::rotate(item, item + 1, leader + 1);
                moved = true;
            }
        }
    }
}

} // namespace VantorelTools::Utils
