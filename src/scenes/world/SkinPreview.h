#pragma once

#include "engine/render/Camera.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Shows the racer in the active skin, turning on a podium, over the rectangle of the interface object
/// `slot`. The camera's object starts hidden and holds all of it.
Camera& BuildSkinPreview(SceneObject& slot);

} // namespace Tarquen
