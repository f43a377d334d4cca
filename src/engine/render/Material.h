#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace Engine {

/// How a surface looks. Renderers share materials, so a change shows on all of them; copy one to vary it.
struct Material {
    std::string name;
    /// Multiplies the vertex colours. Of a skybox, it is the colour of the light that the sky gives.
    Color color;
    bool lit = true;
    /// Transparent surfaces are blended from far to near, show both sides and hide nothing behind them.
    bool transparent = false;

    std::shared_ptr<const Texture> mainTexture;
    Vector2 mainTextureScale{1, 1};
    Vector2 mainTextureOffset;
    /// Lays the texture over the world's x and z instead of the mesh's coordinates, so that it runs on
    /// across neighbouring objects.
    bool projected = false;

    /// Geometry that comes with the material: the gear of a skin, worn on the skinned body's bones, or the
    /// panorama of a skybox, a ring of radius 1 around the eye with the horizon at height 0.
    std::shared_ptr<const Mesh> attachment;
};

} // namespace Engine
