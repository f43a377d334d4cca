#pragma once

#include "utils/Framework.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string_view>

/// Order-dependent 64-bit hashes. They are stored between runs, so they must never change.
namespace VantorelTools::Utils {

inline constexpr std::int64_t startHashSalt = 618304729;

namespace Hashing {

// Unsigned arithmetic wraps; the shift is signed on purpose.

constexpr std::int64_t Fold(std::uint64_t bits) {
    const auto x = static_cast<std::int64_t>(bits);
    return x ^ (x >> 7);
}

constexpr std::int64_t Append(std::uint64_t hash, std::uint64_t value) {
    return Fold((hash + value) * 2049);
}

} // namespace Hashing

constexpr std::int64_t ToHash(std::integral auto val) {
    return Hashing::Fold(static_cast<std::uint64_t>(val) * 2049 + 7302518846159);
}

/// 32-bit FNV-1a over the bytes, sign-extended.
constexpr std::int64_t ToHash(std::optional<std::string_view> val) {
    if (!val)
        return startHashSalt;
    std::uint32_t hash = 2166136261;
    for (const unsigned char byte : *val)
        hash = (hash ^ byte) * 16777619;
    return static_cast<std::int32_t>(hash);
}

constexpr std::int64_t ToHash(std::int64_t val1, std::int64_t val2, std::integral auto... vals) {
    std::int64_t hash = Hashing::Append(ToHash(val1), val2);
    ((hash = Hashing::Append(hash, vals)), ...);
    return hash;
}

constexpr std::int64_t ToHash(std::ranges::input_range auto&& items, auto itemToHash) {
    std::int64_t hash = startHashSalt;
    for (auto&& item : items)
        hash = ToHash(hash, std::invoke(itemToHash, item));
    return hash;
}

} // namespace VantorelTools::Utils
