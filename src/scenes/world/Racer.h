#pragma once

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The animated figure alone, facing +z, as a new child of `parent`. It shows once it is given a material.
SkinnedMeshRenderer& BuildFigure(SceneObject& parent, int detail = 1);

/// The view of all racers, with the template that it shows each by.
void BuildRacers(SceneObject& world);

} // namespace Tarquen
