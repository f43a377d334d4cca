/*
 * Adapts the shared money and skin controllers to this game, taking skin prices and skin views
 * from its own configs.
 */
#include "game/TarquenSystems.h"

#include "game/config/EconomyConfigs.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "utils/math/Numbers.h"

namespace Tarquen {

int TarquenMoneyController::amount() const {
    return Utils::RoundToInt(PlayerMoneyController::amount());
}

void TarquenMoneyController::InitDefault() {
    PlayerMoneyController::InitDefault();
    // Comes after the base's defaults, so that the zero is what a new balance ends up with.
    SetStartMoney(0);
}

SkinsController::ViewConfigs TarquenMoneySkinController::viewConfigs() const {
    return AsViewConfigs(TarquenMoneySkinsViewConfig::instance()->skins);
}

int TarquenMoneySkinController::GetSkinPrice(int unlockedSkinsCount) const {
    return TarquenMoneySkinConfig::instance()->SkinPrice(unlockedSkinsCount);
}

} // namespace Tarquen
