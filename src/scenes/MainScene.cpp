#include "scenes/MainScene.h"

#include "ECSGame/ECSGameTypes.h"
#include "core/CoreTypes.h"
#include "game/GameTypes.h"
#include "game/TarquenRoot.h"
#include "game/presentation/PresentationTypes.h"
#include "game/services/TarquenAdsManager.h"
#include "scenes/Balance.h"
#include "scenes/dialogs/SimulatedAds.h"
#include "scenes/screens/Interface.h"
#include "scenes/screens/MessageScreens.h"
#include "scenes/world/World.h"

namespace Tarquen {

namespace {

void RegisterContent() {
    RegisterGameTypes();
    RegisterPresentationTypes();
    RegisterECSGameTypes();
    RegisterCoreTypes();
    Screens::RegisterMessageTemplates();
    Dialogs::RegisterSimulatedAds();
}

void BuildMainScene() {
    BuildBalance();
    BuildWorld();
    Screens::BuildInterface();
    SceneObject::Create("Ads").AddComponent<TarquenAdsManager>();
    SceneObject::Create("Root").AddComponent<TarquenRoot>();
}

} // namespace

ApplicationSetup GameSetup() {
    return {.registerContent = RegisterContent,
            .scenes = {BuildMainScene},
            .afterFirstScene = KVZGameRoot::InitOnStart};
}

} // namespace Tarquen
