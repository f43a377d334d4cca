#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class MeshQueue;

/// Something that cameras draw while it is enabled.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    /// Transparent surfaces of a higher order are drawn later, whatever their distance.
    int sortingOrder = 0;
    /// Says that the renderer seldom moves and keeps its shape while it is enabled. It is then filed by its
    /// place, and costs nothing while it is far from every camera.
    bool isStatic = false;

    /// In world space.
    virtual Bounds bounds() const = 0;

protected:
    /// Adds its meshes; called only when a camera sees `bounds`.
    virtual void Submit(MeshQueue& queue) = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    friend class RendererIndex;

    /// Where the index keeps it; absent while it is among those that every frame visits.
    std::optional<std::uint64_t> _cell;
    std::size_t _slot = 0;

    BOOST_DESCRIBE_CLASS(Renderer, (Component), (sharedMaterial, sortingOrder, isStatic), (), ())
};

/// Draws one mesh at its object.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> mesh;

    Bounds bounds() const override;

protected:
    void Submit(MeshQueue& queue) override;

    BOOST_DESCRIBE_CLASS(MeshRenderer, (Renderer), (mesh), (), ())
};

} // namespace Engine
