#pragma once

#include "engine/render/CameraPass.h"

namespace Engine {

/// The air and the light of the world, as seen by every camera that shows the sky.
struct RenderSettings {
    bool fog = false;
    Color fogColor;
    float fogStartDistance = 0;
    float fogEndDistance = 100;
    std::shared_ptr<Material> skybox;
    Vector3 towardsLight{-0.56f, 0.7f, -0.44f};
    Curvature curvature;
};

RenderSettings& renderSettings();

} // namespace Engine
