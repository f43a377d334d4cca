/*
 * Creates the root object "World" and passes that same object to each of the five builders in
 * turn.
 */
#include "scenes/world/World.h"

#include "scenes/world/Cameras.h"
#include "scenes/world/Landscape.h"
#include "scenes/world/Racer.h"
#include "scenes/world/Skins.h"
#include "scenes/world/Track.h"

namespace Tarquen {

void BuildWorld() {
    SceneObject& world = SceneObject::Create("World");
    BuildLandscape(world);
    BuildCameras(world);
    BuildTrack(world);
    BuildSkins(world);
    BuildRacers(world);
}

} // namespace Tarquen
