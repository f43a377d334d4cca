#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Scrolls the main texture of a material, and so of everything that shares it.
class SharedMaterialOffsetAnimation : public Component {
public:
    std::shared_ptr<Material> material;
    float elapsed = 0;
    /// In repeats of the texture a second.
    Vector2 speed;
    Vector2 startOffset;

protected:
    void Awake() override { startOffset = textureOffset(); }
    void OnApplicationQuit() override { textureOffset() = startOffset; }

private:
    void Update() override;
    Vector2& textureOffset() const;

    BOOST_DESCRIBE_CLASS(SharedMaterialOffsetAnimation, (Component), (material, elapsed, speed, startOffset),
                         (), ())
};

} // namespace Tarquen
