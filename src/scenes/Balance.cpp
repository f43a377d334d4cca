/*
 * Creates the game's balance as scene objects: one parent with a child for each configuration
 * component. The values are written straight into the components after they are added.
 */
#include "scenes/Balance.h"

#include "game/config/EconomyConfigs.h"
#include "game/config/GeneralConfig.h"
#include "game/config/GeneralViewConfig.h"
#include "game/config/LevelGeneratorConfig.h"

namespace Tarquen {

namespace {

std::vector<PlayerTypeConfig> SpeedTable() {
    using enum LevelSegmentType;
    // Shared by the two player types that may not enter a wall. It sets no speed, so that field
    // keeps its default.
    const SegmentConfig stoppedByWall{.type = Wall, .allowed = false};
    // Each type lists all four segment kinds: the Runner is fastest on road at 1, the Swimmer in
    // water at 0.9, and only the Jumper passes walls.
    return {
        {PlayerType::Runner, {{Road, 1}, stoppedByWall, {Water, 0.35f}, {Finish, 1}}},
        {PlayerType::Jumper, {{Road, 0.6f}, {Wall, 0.7f}, {Water, 0.3f}, {Finish, 1}}},
        {PlayerType::Swimmer, {{Road, 0.45f}, stoppedByWall, {Water, 0.9f}, {Finish, 1}}},
    };
}

} // namespace

void BuildBalance() {
    // The debug panel's pages are captioned with these objects' names.
    SceneObject& balance = SceneObject::Create("Balance");
    auto& general = balance.CreateChild("General").AddComponent<GeneralConfig>();
    general.basicSpeed = 5;
    general.playerTypes = SpeedTable();

    auto& levels = balance.CreateChild("Levels").AddComponent<LevelGeneratorConfig>();
    levels.startLevelLength = 42;
    levels.incLevelLength = 1;
    levels.minSegmentLength = 4;
    levels.maxSegmentLength = 7;

    auto& money = balance.CreateChild("Money").AddComponent<MoneyConfig>();
    money.levelWinMoneyBase = 20;
    money.levelWinMoneyCoef = 5;

    auto& prices = balance.CreateChild("Prices").AddComponent<TarquenMoneySkinConfig>();
    prices.priceBase = 100;
    prices.priceMul = 180;
    // This one and the next keep the defaults of their classes.
    balance.CreateChild("Progress").AddComponent<TarquenProgressSkinConfig>();
    balance.CreateChild("View").AddComponent<GeneralViewConfig>();
}

} // namespace Tarquen
