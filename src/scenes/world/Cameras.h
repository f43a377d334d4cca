#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The layer of what only the skin preview's camera sees.
inline constexpr int PreviewLayer = 8;

/// The main camera, which draws layer 0 under every canvas, and the four views that it can follow from.
void BuildCameras(SceneObject& world);

} // namespace Tarquen
