#pragma once

#include <compare>

namespace Engine {

/// A handle to an entity of the World. An index is used again, but never with the same version. A
/// default-constructed handle is the null entity.
struct Entity {
    int index = 0;
    int version = 0;

    explicit operator bool() const { return version != 0; }
    auto operator<=>(const Entity&) const = default;
};

} // namespace Engine
