/*
 * Describes to the engine how the game starts. GameSetup runs nothing itself and only returns the
 * functions to call: one that registers types and templates, one that builds the single scene, and
 * two hooks around the first scene.
 */
#include "scenes/MainScene.h"

#include "ECSGame/ECSGameTypes.h"
#include "ads/AdsTypes.h"
#include "core/CoreTypes.h"
#include "core/settings/DataVersion.h"
#include "debug_tools/DebugToolsTypes.h"
#include "debug_tools/logs/LogsCapturer.h"
#include "game/GameTypes.h"
#include "game/TarquenRoot.h"
#include "game/presentation/PresentationTypes.h"
#include "scenes/Balance.h"
#include "scenes/Services.h"
#include "scenes/debug/DebugScreens.h"
#include "scenes/dialogs/Dialogs.h"
#include "scenes/screens/Interface.h"
#include "scenes/screens/MessageScreens.h"
#include "scenes/world/World.h"
#include "services/ServicesTypes.h"
#include "ui/UITypes.h"

#include <BuiltDataVersion.h>

namespace Tarquen {

namespace {

// A new group of types or templates has to be added here as well.
void RegisterContent() {
    DataVersion::SetBuiltVersion(BuiltDataVersion);
    RegisterGameTypes();
    RegisterPresentationTypes();
    RegisterECSGameTypes();
    RegisterServicesTypes();
    RegisterAdsTypes();
    RegisterUITypes();
    RegisterCoreTypes();
    RegisterDebugToolsTypes();
    DebugScreens::RegisterTemplates();
    Dialogs::RegisterTemplates();
    Screens::RegisterMessageTemplates();
}

void BuildMainScene() {
    BuildBalance();
    BuildServices();
    DebugScreens::BuildDebugTools();
    BuildWorld();
    Screens::BuildInterface();
    // Comes last, so that the balance, services, world and interface objects already exist when
    // the root component is added.
    SceneObject::Create("Root").AddComponent<TarquenRoot>();
}

} // namespace

// The functions are passed uncalled, so the engine decides when each one runs.
ApplicationSetup GameSetup() {
    return {.registerContent = RegisterContent,
            .scenes = {BuildMainScene},
            // Before anything reads its settings or the save, so that the Logs tab keeps all they log.
            .beforeFirstScene = [] { LogsCapturer::EnsureExists(); },
            .afterFirstScene = KVZGameRoot::InitOnStart};
}

} // namespace Tarquen
