/*
 * Keeps renderers in the index while they are enabled, and queues a mesh renderer's mesh at its
 * object's place.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RendererIndex.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void Renderer::OnEnable() {
    RendererIndex::current().Add(*this);
}

void Renderer::OnDisable() {
    RendererIndex::current().Remove(*this);
}

void Renderer::OnMoved() {
    // A loose renderer is asked for its bounds on each Submit, so only one filed in a cell has to
    // be filed anew.
    if (!_cell)
        return;
    RendererIndex::current().Remove(*this);
    RendererIndex::current().Add(*this);
}

Bounds MeshRenderer::bounds() const {
    return Transformed(mesh ? mesh->bounds : Bounds{}, object().localToWorld());
}

void MeshRenderer::Submit(MeshQueue& queue) {
    if (mesh && sharedMaterial)
        queue.Add(*mesh, *sharedMaterial, object().localToWorld());
}

} // namespace Engine
