#pragma once

#include "engine/render/Mesh.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// What one sky is painted with.
struct SkyColors {
    /// At the horizon; it fades upwards into the camera's background.
    Color haze;
    Color peaks;
    Color hills;
    Color clouds;
    /// The sun's, or the moon's.
    Color disc;
    /// Above the horizon, on a ring of radius 1.
    float discHeight = 0;
    bool starry = false;
};

/// The ring of a skybox: haze, a sun, stars, clouds, mountains and hills, listed from far to near.
std::shared_ptr<const Mesh> Panorama(const SkyColors& colors);

} // namespace Tarquen
