/*
 * Searches depth first through the mustFollow relation for a cycle. The path holds the items
 * currently being followed, and what is left of it at the end is the result.
 */
#include "utils/collections/SortPartialOrder.h"

namespace VantorelTools::Utils {

std::vector<std::size_t> FindOrderCycle(std::size_t count,
                                        const std::function<bool(std::size_t, std::size_t)>& mustFollow) {
    std::vector<std::size_t> path;
    std::vector<bool> visited(count);
    const std::function<bool(std::size_t)> reachesCycle = [&](std::size_t item) {
        // The path is checked before visited, because its items are marked visited too and a cycle
        // would otherwise be missed.
        if (const auto again = std::ranges::find(path, item); again != path.end()) {
            // Drops the items that only led into the cycle: the path 0, 1, 2 that reaches 1 again
            // becomes 1, 2.
            path.erase(path.begin(), again);
            return true;
        }
        // This item was followed to its end earlier without finding a cycle, so it needs no second
        // search.
        if (visited[item])
            return false;
        visited[item] = true;
        path.push_back(item);
        for (std::size_t other = 0; other < count; ++other) {
            if (other != item && mustFollow(item, other) && reachesCycle(other))
                return true;
        }
        path.pop_back();
        return false;
    };
    // Stops at the first cycle with the path intact; without one, every item has been popped and
    // the path is empty.
    std::ranges::any_of(std::views::iota(std::size_t{0}, count), reachesCycle);
    return path;
}

} // namespace VantorelTools::Utils
