/*
 * Sells one randomly picked locked skin, taking the price before the unlock raises the count it
 * depends on.
 */
#include "ECSGame/skins/MoneySkinController.h"

#include "utils/RandomUtils.h"

namespace VantorelTools {

void MoneySkinController::BuyRandomSkin() {
    if (!buySkinAvailable())
        return;
    moneyController().PayMoney(nextSkinPrice(), std::nullopt);
    UnlockSkin(Utils::RandomElement(LockedSkinInds()));
}

} // namespace VantorelTools
