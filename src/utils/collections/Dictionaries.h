/*
 * Lookups and edits on map-like containers, which differ in what a missing key does. CachedGet and
 * GetOrAddValue insert an entry and hand back a reference into the container, while
 * GetValueWithDefault leaves the container as it is and returns a copy. ReplaceValue works from
 * the value side and rewrites every matching entry in place.
 */
#pragma once

#include "utils/Framework.h"

#include <functional>

namespace VantorelTools::Utils {

template <class Dict>
auto& CachedGet(const typename Dict::key_type& key, auto calcValue, Dict& cache) {
    auto found = cache.find(key);
    // calcValue runs only on a miss, so a costly calculation happens once per key for as long as
    // the entry stays in the cache.
    if (found == cache.end())
        found = cache.emplace(key, calcValue()).first;
    return found->second;
}

template <class Dict, class Value = typename Dict::mapped_type>
Value& GetOrAddValue(Dict& dict, const typename Dict::key_type& key,
                     const std::type_identity_t<std::function<Value()>>& getDefault = nullptr) {
    // Without getDefault, dict[key] inserts a value-initialized entry for a missing key, such as 0
    // for an int.
    return getDefault ? CachedGet(key, getDefault, dict) : dict[key];
}

template <class Dict>
auto GetValueWithDefault(const Dict& dict, const typename Dict::key_type& key,
                         const typename Dict::mapped_type& defaultValue = {}) {
    const auto found = dict.find(key);
    return found == dict.end() ? defaultValue : found->second;
}

// toBeReplaced is taken by value, so a caller may pass one of the dictionary's own values and the
// comparison still holds after that entry is overwritten.
template <class Dict>
void ReplaceValue(Dict& dict, typename Dict::mapped_type toBeReplaced,
                  const typename Dict::mapped_type& toReplaceWith) {
    for (auto& [key, value] : dict) {
        if (value == toBeReplaced)
            value = toReplaceWith;
    }
}

} // namespace VantorelTools::Utils
