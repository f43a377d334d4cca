#pragma once

#include "ECSGame/money/PlayerMoneyController.h"
#include "ECSGame/skins/SkinsController.h"

namespace VantorelTools {

/// Tags the entity of the skins that are bought.
struct MoneySkin {
    bool _ = false;

    BOOST_DESCRIBE_CLASS(MoneySkin, (), (_), (), ())
};

/// Skins that are bought, at random, for soft currency.
class MoneySkinController : public SkinsControllerOf<MoneySkin> {
public:
    static PlayerMoneyController& moneyController() { return Require<PlayerMoneyController>(); }

    virtual int GetSkinPrice(int unlockedSkinsCount) const = 0;
    int nextSkinPrice() const { return GetSkinPrice(unlockedSkinsCount()); }
    bool enoughMoney() const { return money() >= nextSkinPrice(); }
    bool buySkinAvailable() const { return anySkinLocked() && enoughMoney(); }

    /// Does nothing unless a purchase is available.
    void BuyRandomSkin();

    ViewConfigs viewConfigs() const override {
        return AsViewConfigs(MoneySkinsViewConfig::instance()->items);
    }

    BOOST_DESCRIBE_CLASS(MoneySkinController, (SkinsControllerOf<MoneySkin>), (), (), ())
};

} // namespace VantorelTools
