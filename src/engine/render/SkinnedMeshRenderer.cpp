/*
 * Queues a jointed mesh with the world matrices of its bones, and the material's attachment, if
 * there is one, in the same pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/MeshQueue.h"

namespace Engine {

Bounds SkinnedMeshRenderer::bounds() const {
    return Transformed(localBounds, object().localToWorld());
}

void SkinnedMeshRenderer::Submit(MeshQueue& queue) {
    if (!mesh || !sharedMaterial)
        return;
    std::array<Matrix4, Mesh::MaxBones> matrices;
    // Bones beyond the room in the array are left out.
    const std::span pose(matrices.data(), std::min(bones.size(), matrices.size()));
    // An unset bone follows the renderer's own object.
    for (std::size_t bone = 0; bone < pose.size(); ++bone)
        pose[bone] = (bones[bone] ? *bones[bone] : object()).localToWorld();

    queue.AddSkinned(*mesh, *sharedMaterial, pose);
    if (sharedMaterial->attachment)
        queue.AddSkinned(*sharedMaterial->attachment, *sharedMaterial, pose);
}

} // namespace Engine
