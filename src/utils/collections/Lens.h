/*
 * Keeps one-to-one pairs that can be looked up from either side in logarithmic time. With two
 * types, a pair of mirrored maps serves the two directions, and each Add and Remove changes both.
 * With one type, a single map holds each pair in both directions. Both forms refuse a key that is
 * already present, which keeps the mapping reversible.
 */
#pragma once

#include "engine/base/Errors.h"
#include "utils/Framework.h"

#include <map>
#include <ranges>
#include <vector>

namespace VantorelTools {

/// A two-way map between two types, or, given one type, between partners of that type. Looking up an
/// absent key throws KeyError; adding a key twice throws ArgumentError and changes nothing.
template <class T1, class T2 = void>
class Lens {
public:
    // A repeated key in the list makes the constructor throw ArgumentError, by way of Add.
    Lens(const std::vector<std::pair<T1, T2>>& items = {}) {
        for (const auto& [t1, t2] : items)
            Add(t1, t2);
    }

    // The argument's type picks the direction, so T1 and T2 must be different types; pairs within
    // one type belong in Lens<T>.
    const T2& operator[](const T1& t1) const { return Get<T2>(t1); }
    const T1& operator[](const T2& t2) const { return Get<T1>(t2); }

    bool TryGetValue(const T1& t1, T2& t2) const { return TryGet(_t2ByT1, t1, t2); }
    bool TryGetValue(const T2& t2, T1& t1) const { return TryGet(_t1ByT2, t2, t1); }

    void Add(const T1& t1, const T2& t2) {
        // Both sides are checked before either map changes, so a refusal leaves the maps mirrored.
        // Once (1, a) is held, both (1, b) and (2, a) are refused.
        if (_t2ByT1.contains(t1) || _t1ByT2.contains(t2))
            throw ArgumentError("the lens already holds this key");
        _t2ByT1.emplace(t1, t2);
        _t1ByT2.emplace(t2, t1);
    }
    void Add(const T2& t2, const T1& t1) { Add(t1, t2); }

    /// Does nothing unless the two are partners.
    void Remove(const T1& t1, const T2& t2) {
        // Looking in one map is enough, because the other holds the same pairs reversed.
        if (_t2ByT1.contains(t1) && _t2ByT1.at(t1) == t2)
            Remove(t1);
    }
    void Remove(const T1& t1) {
        // extract takes the entry out but keeps it alive, so the partner can still be read to
        // erase the reverse entry. An absent key gives an empty handle, and nothing happens.
        if (const auto entry = _t2ByT1.extract(t1))
            _t1ByT2.erase(entry.mapped());
    }
    void Remove(const T2& t2) {
        if (const auto entry = _t1ByT2.extract(t2))
            _t2ByT1.erase(entry.mapped());
    }

    /// Walks the (t1, t2) pairs.
    auto begin() const { return _t2ByT1.begin(); }
    auto end() const { return _t2ByT1.end(); }

private:
    template <class Value, class Key>
    const Value& Get(const Key& key) const {
        // std::get selects the map by its type, which compiles only while exactly one of the two
        // maps has that type. The reference returned from it stays valid until the pair is
        // removed.
        const auto& map = std::get<const std::map<Key, Value>&>(std::tie(_t2ByT1, _t1ByT2));
        if (!map.contains(key))
            throw KeyError("the lens does not hold this key");
        return map.at(key);
    }

    // On a miss the output value is left untouched.
    static bool TryGet(const auto& map, const auto& key, auto& value) {
        const auto found = map.find(key);
        if (found != map.end())
            value = found->second;
        return found != map.end();
    }

    // The two maps must hold the same pairs, one the reverse of the other; a change to only one
    // would break lookups and removal from the other side.
    std::map<T1, T2> _t2ByT1;
    std::map<T2, T1> _t1ByT2;
};

template <class T>
class Lens<T, void> {
public:
    Lens(const std::vector<std::pair<T, T>>& items = {}) {
        for (const auto& [t1, t2] : items)
            Add(t1, t2);
    }

    const T& operator[](const T& t) const {
        if (!_dict.contains(t))
            throw KeyError("the lens does not hold this key");
        return _dict.at(t);
    }

    // An item may be paired with itself: the second emplace then finds the key present and adds
    // nothing, and Remove still works.
    void Add(const T& t1, const T& t2) {
        if (_dict.contains(t1) || _dict.contains(t2))
            throw ArgumentError("the lens already holds this key");
        _dict.emplace(t1, t2);
        _dict.emplace(t2, t1);
    }

    /// Drops `t` and its partner.
    void Remove(const T& t) {
        if (const auto entry = _dict.extract(t))
            _dict.erase(entry.mapped());
    }

    /// Walks both members of every pair.
    auto begin() const { return std::views::keys(_dict).begin(); }
    // The iterators outlive the temporary view because they hold only iterators of _dict.
    auto end() const { return std::views::keys(_dict).end(); }

private:
    // Holds a pair (a, b) as both a to b and b to a.
    std::map<T, T> _dict;
};

} // namespace VantorelTools
