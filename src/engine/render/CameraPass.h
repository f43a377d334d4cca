#pragma once

#include "engine/render/Material.h"

#include <optional>

namespace Engine {

/// Grows linearly from nothing at `start` to full at `end`, measured along the ground from the eye.
struct Fog {
    Color color;
    float start = 0;
    float end = 0;
};

/// Bends the world down away from the eye, which gives a camera that looks at the ground a horizon.
struct Curvature {
    float flatRadius = 0;
    float strength = 0;

    /// How far the ground has sunk at a distance from the eye.
    float DropAt(float distance) const {
        const float beyond = std::max(distance - flatRadius, 0.0f);
        return strength * beyond * beyond;
    }
};

/// One copy of a mesh.
struct MeshInstance {
    /// The first three rows of its local-to-world matrix.
    glm::mat3x4 placement;
    Color color;
};

/// Consecutive instances of one mesh with one material: one draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::uint32_t firstInstance = 0;
    std::uint32_t instanceCount = 0;
    std::uint32_t firstBone = 0;
    std::uint32_t boneCount = 0;
    /// Drawn behind everything, without fog or curvature.
    bool sky = false;
};

/// Everything one camera draws, in drawing order. It starts with an empty depth buffer.
struct CameraPass {
    /// In pixels from the bottom-left corner of the screen.
    Rect viewport;
    /// Absent: what earlier passes drew shows through.
    std::optional<Color> background;
    Matrix4 viewProjection;
    Vector3 eye;
    Vector3 towardsLight;
    Color lightColor;
    std::optional<Fog> fog;
    Curvature curvature;

    std::vector<MeshBatch> batches;
    std::vector<MeshInstance> instances;
    /// Bone-to-world matrices, laid out as `MeshInstance::placement` is.
    std::vector<glm::mat3x4> bones;
};

} // namespace Engine
