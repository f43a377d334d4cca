/*
 * Fits a mesh's bounds after a change and packs colours into bytes.
 */
#include "engine/render/Mesh.h"

namespace Engine {

void Mesh::Commit() {
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front().position, vertices.front().position};
    for (const MeshVertex& vertex : vertices)
        bounds.Encapsulate({vertex.position, vertex.position});
    ++version;
}

std::array<std::uint8_t, 4> ToBytes(Color color) {
    const auto byte = [](float channel) {
        // Adding 0.5 rounds to the nearest byte, so 0.5 gives 128. A negative or NaN channel fails
        // the test and becomes 0.
        return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace Engine
