#include "game/GameTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/Migrations.h"
#include "game/TarquenDebugPanelTab.h"
#include "game/TarquenRoot.h"
#include "game/config/EconomyConfigs.h"
#include "game/config/GeneralViewConfig.h"
#include "game/config/LevelGeneratorConfig.h"
#include "game/race/PlayerInLevelController.h"
#include "game/rating/TarquenRateApp.h"

namespace Tarquen {

void RegisterGameTypes() {
    TypeScope game("Tarquen");

    // The names and the order of the components and their enumerations are the save format.
    game.AddComponentData<PlayerInLevel, RateUsData>();
    game.Add<PlayerType, LevelSegmentType>();

    // Where their attributes ask for nothing else, controllers run in this order.
    game.Add<AIPlayerController, PlayerInLevelController, TarquenGameTime, TarquenLevelsController,
             TarquenMoneyController, TarquenRateApp, TarquenMoneySkinController>();

    game.Add<TarquenRoot, TarquenDebugPanelTab, LevelConfig, GeneralConfig, GeneralViewConfig,
             LevelGeneratorConfig, MoneyConfig, TarquenMoneySkinConfig, TarquenProgressSkinConfig>();
    game.Add<MigrationV1V2>();
}

} // namespace Tarquen
