#include "scenes/MainScene.h"

#include "engine/app/Time.h"
#include "scenes/world/World.h"

namespace Tarquen {

namespace {

void BuildMainScene() {
    Time::SetTargetFrameRate(60);
    BuildWorld();
}

} // namespace

ApplicationSetup GameSetup() {
    return {.scenes = {BuildMainScene}};
}

} // namespace Tarquen
