/*
 * Enters the shell's types in the reflection registry, grouped by dotted scope names that differ
 * from the C++ namespace they live in. Components and buffer elements go through calls of their
 * own, apart from the controllers, views and other types added with plain Add. A scope that needs
 * several statements is a named variable; one that needs a single chain is a temporary.
 */
#include "ECSGame/ECSGameTypes.h"

#include "ECSGame/ECS_SAVE_MIGRATION/migration/Migration.h"
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "ECSGame/entities/IdsController.h"
#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/locations/LocationsView.h"
#include "ECSGame/money/PlayerController.h"
#include "ECSGame/skins/MoneySkinController.h"
#include "ECSGame/skins/ProgressSkinController.h"
#include "ECSGame/time/DurableProcessSystem.h"
#include "ECSGame/time/GameTimeController.h"
#include "ECSGame/tutorial/TutorialHolders.h"
#include "engine/reflection/TypeRegistry.h"

namespace VantorelTools {

// The names and the order of the components, buffer elements and their enumerations are the save format.
void RegisterECSGameTypes() {
    TypeScope shell("VantorelTools.ECSGame");
    shell.Add<GameRoot, GameRunningType, Controller, ViewControllerBase, OfflineType>();
    // The order within such a list counts as much as that of the statements: swapping Id and Ids
    // would change the save format too.
    shell
        .AddComponentData<DurableProcess, Id, Ids, GameTimeData, Level, MoneySkin, ProgressSkin, SkinsData>();
    shell.AddBufferElement<StringChar>().AddBufferElement<Skin>();
    // The enumeration is declared inside Level, and NestedIn records that enclosing type.
    shell.Add<Level::State>().NestedIn<Level>();
    shell.Add<DurableProcessSystem, IdsController, GameTimeController>();
    shell.Add<WinnableLocationsController, LevelBasedController>();
    shell.Add<SkinsController, MoneySkinController, ProgressSkinController>();
    shell.Add<TutorialSettings>();

    TypeScope("VantorelTools.ECSGame.Player").AddComponentData<IsPlayer>().Add<PlayerController>();

    TypeScope money("VantorelTools.ECSGame.Player.Money");
    money.AddComponentData<IncomeMultiplier, PlayerMoney, MoneySoaking>();
    money.Add<PlayerMoneyController, CurrencyType, MoneySoaking::State>().NestedIn<MoneySoaking>();

    TypeScope locations("VantorelTools.ECSGame.Locations");
    locations.AddComponentData<LocationsData>();
    locations.Add<LocationsController, LocationsView, LocationView, LocationsViewController>();

    // Migration steps are looked up as types through reflection, so their base classes have to be
    // registered as well.
    TypeScope("VantorelTools.ECSGame.DataMigration").Add<Migration, MigrationV1V2Base, MigrationSettings>();
}

} // namespace VantorelTools
