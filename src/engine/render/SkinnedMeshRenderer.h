#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Draws a jointed figure, with its material's attachment. Each vertex is given in the space of its bone.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> mesh;
    /// By the vertices' bone numbers; at most `Mesh::MaxBones`.
    std::vector<Ref<SceneObject>> bones;
    /// Holds the figure in every pose, in the space of this object.
    Bounds localBounds;

    Bounds bounds() const override;

protected:
    void Submit(MeshQueue& queue) override;

    BOOST_DESCRIBE_CLASS(SkinnedMeshRenderer, (Renderer), (mesh, bones, localBounds), (), ())
};

} // namespace Engine
