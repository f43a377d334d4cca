#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A picture in main memory, which the renderer uploads again whenever `version` has changed.
struct Texture {
    Vector2Int size;
    /// RGBA with premultiplied alpha; the first row is at v = 0.
    std::vector<std::uint8_t> pixels;
    bool repeats = false;
    unsigned version = 0;
};

} // namespace Engine
