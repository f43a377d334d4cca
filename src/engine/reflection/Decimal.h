#pragma once

#include <cstdint>

namespace Engine {

/// A 128-bit decimal number as it is stored: a 96-bit integer, its scale and its sign. No arithmetic.
struct Decimal {
    std::uint32_t low = 0;
    std::uint32_t middle = 0;
    std::uint32_t high = 0;
    /// The scale in bits 16 to 23, the sign in bit 31.
    std::uint32_t flags = 0;

    bool operator==(const Decimal&) const = default;
};

} // namespace Engine
