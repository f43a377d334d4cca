#include "scenes/MainScene.h"

#include "ECSGame/ECSGameTypes.h"
#include "core/CoreTypes.h"
#include "game/GameTypes.h"
#include "game/TarquenRoot.h"
#include "game/presentation/PresentationTypes.h"
#include "scenes/Balance.h"
#include "scenes/world/World.h"

namespace Tarquen {

namespace {

void RegisterContent() {
    RegisterGameTypes();
    RegisterPresentationTypes();
    RegisterECSGameTypes();
    RegisterCoreTypes();
}

void BuildMainScene() {
    BuildBalance();
    BuildWorld();
    SceneObject::Create("Root").AddComponent<TarquenRoot>();
}

} // namespace

ApplicationSetup GameSetup() {
    return {.registerContent = RegisterContent,
            .scenes = {BuildMainScene},
            .afterFirstScene = KVZGameRoot::InitOnStart};
}

} // namespace Tarquen
