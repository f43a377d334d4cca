#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The road up to the start, and the levels view with its templates of levels and segments.
void BuildTrack(SceneObject& world);

} // namespace Tarquen
