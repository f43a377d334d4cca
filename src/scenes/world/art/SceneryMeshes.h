#pragma once

#include "engine/render/MeshBuilder.h"
#include "game/Tarquen.h"

/// What stands beside the track, each on the origin. Leaves and grass take their material's colour.
namespace Tarquen::SceneryArt {

inline constexpr float LawnSide = 8;

/// A mown square from the origin to +x and +z.
std::shared_ptr<const Mesh> Lawn();
std::shared_ptr<const Mesh> RoundTree();
std::shared_ptr<const Mesh> Pine();
std::shared_ptr<const Mesh> TreeShadow();
std::shared_ptr<const Mesh> Bush();
std::shared_ptr<const Mesh> Flowers();
std::shared_ptr<const Mesh> Toadstools();

/// A lantern on a pole, with a pennant in the material's colour.
std::shared_ptr<const Mesh> LampPost();

} // namespace Tarquen::SceneryArt
