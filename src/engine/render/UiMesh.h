#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <memory>
#include <optional>

namespace Engine {

struct UiVertex {
    /// In pixels from the bottom-left corner of the screen.
    Vector2 position;
    Vector2 uv;
    /// Multiplies the texture; premultiplied alpha.
    std::array<std::uint8_t, 4> color{};
};

/// A run of triangles that shares a texture and a clipping rectangle: one draw call.
struct UiBatch {
    std::shared_ptr<const Texture> texture;
    std::optional<Rect> clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// Everything one canvas draws, back to front.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiBatch> batches;
};

} // namespace Engine
