#pragma once

#include "ECSGame/locations/LocationsController.h"
#include "core/balance/BalanceSettings.h"
#include "game/Tarquen.h"
#include "utils/math/Numbers.h"

#include <limits>

namespace Tarquen {

/// What a win pays.
class MoneyConfig : public BalanceSettings<MoneyConfig> {
public:
    int levelWinMoneyBase = 50;
    /// Added for each level index.
    int levelWinMoneyCoef = 0;

    float levelWinX3Chance() const { return 0.25f; }

    /// What winning the level of that index pays without an advertisement; never less than nothing.
    int LevelWinMoney(int levelInd) const {
        return LevelWinMoney(levelWinMoneyBase, levelWinMoneyCoef, levelInd);
    }

    /// The same under another base and coefficient, such as those of an earlier build.
    static int LevelWinMoney(int base, int coef, int levelInd) {
        return std::max(Utils::TruncateToInt(base + static_cast<double>(levelInd) * coef), 0);
    }

    /// Refuses what would make a win on any level that the game can show take money away.
    void Validate() override {
        KeepWithin("levelWinMoneyBase", levelWinMoneyBase, 0, std::numeric_limits<int>::max());
        // The reward is a straight line over the levels, so its ends bound it: the base, and the last level
        // that the game can show, where a coefficient a little below 0 still pays when the base is large.
        KeepWithin("levelWinMoneyCoef", levelWinMoneyCoef,
                   -(levelWinMoneyBase / LocationsController::MaxLocationInd),
                   std::numeric_limits<int>::max());
    }

    BOOST_DESCRIBE_CLASS(MoneyConfig, (BalanceSettings<MoneyConfig>),
                         (levelWinMoneyBase, levelWinMoneyCoef, levelWinX3Chance), (), ())
};

/// What a skin costs.
class TarquenMoneySkinConfig : public BalanceSettings<TarquenMoneySkinConfig> {
public:
    int priceBase = 200;
    /// Added for each skin bought.
    int priceMul = 2;

    /// What the next skin costs a player who owns that many; never less than nothing.
    int SkinPrice(int unlockedSkinsCount) const;

    /// Refuses what would make a skin of the game's list cost less than nothing.
    void Validate() override;

    BOOST_DESCRIBE_CLASS(TarquenMoneySkinConfig, (BalanceSettings<TarquenMoneySkinConfig>),
                         (priceBase, priceMul), (), ())
};

/// For progress skins, which this game does not offer yet.
class TarquenProgressSkinConfig : public BalanceSettings<TarquenProgressSkinConfig> {
public:
    int percentsPerLevelMin = 20;
    int percentsPerLevelMax = 40;

    void Validate() override {
        KeepWithin("percentsPerLevelMin", percentsPerLevelMin, std::numeric_limits<int>::min(),
                   percentsPerLevelMax);
    }

    BOOST_DESCRIBE_CLASS(TarquenProgressSkinConfig, (BalanceSettings<TarquenProgressSkinConfig>),
                         (percentsPerLevelMin, percentsPerLevelMax), (), ())
};

} // namespace Tarquen
