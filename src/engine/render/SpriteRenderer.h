#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/art/Sprite.h"

namespace Engine {

/// Shows a sprite in the world, centred in its object's x-y plane and reading rightly from -z. The sprite
/// brings its own material.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color;
    float pixelsPerUnit = 100;
    /// Turns the picture square to each camera, whatever the object's rotation.
    bool facesCamera = false;

    Bounds bounds() const override;

protected:
    void Submit(MeshQueue& queue) override;

private:
    Matrix4 placement() const;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Renderer), (sprite, color, pixelsPerUnit, facesCamera), (), ())
};

/// A square of side 1 about the origin that faces -z and shows a whole picture whose top row comes first.
const std::shared_ptr<const Mesh>& UnitQuad();

/// An unlit, transparent material that shows the sprite; made once for each.
const std::shared_ptr<Material>& MaterialOf(const SpritePtr& sprite);

} // namespace Engine
