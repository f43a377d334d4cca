#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The list of the nine skins, of which the player starts with the first.
void BuildSkins(SceneObject& world);

} // namespace Tarquen
