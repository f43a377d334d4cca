#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The sky, the fog and the endless park on both sides of the track, in every theme set.
void BuildLandscape(SceneObject& world);

} // namespace Tarquen
