#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The road up to the start, and the levels view with its templates of levels and segments.
std::array<SceneObject*, 4> BuildTrack(SceneObject& world);

} // namespace Tarquen
