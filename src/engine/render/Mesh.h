#pragma once

#include "engine/base/Math.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    /// RGBA with straight alpha.
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    /// The bone that carries the vertex in a skinned mesh.
    std::uint8_t bone = 0;
    /// How much of the material's colour the vertex takes; at 0 it keeps its own, as an eye does.
    std::uint8_t tint = 255;
    /// How much the vertex shines by itself instead of being lit.
    std::uint8_t glow = 0;
};

/// Geometry in main memory, always held by a shared pointer. The renderer uploads it again whenever
/// `version` has changed. A triangle's front is the side from which it runs clockwise.
struct Mesh : std::enable_shared_from_this<Mesh> {
    enum class Topology { Triangles, Lines };

    static constexpr std::size_t MaxBones = 16;

    Topology topology = Topology::Triangles;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    unsigned version = 0;

    /// Call after changing the geometry: fits `bounds` to it and raises `version`.
    void Commit();
};

/// A colour as the four bytes of a vertex.
std::array<std::uint8_t, 4> ToBytes(Color color);

} // namespace Engine
