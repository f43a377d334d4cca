#pragma once

// The shell's systems as this game has them.

#include "ECSGame/skins/MoneySkinController.h"
#include "ECSGame/time/GameTimeController.h"
#include "game/Tarquen.h"

namespace Tarquen {

class TarquenMoneyController : public PlayerMoneyController {
public:
    /// The balance as the nearest whole number.
    int amount() const;

    void InitDefault() override;

    BOOST_DESCRIBE_CLASS(TarquenMoneyController, (PlayerMoneyController), (), (), ())
};

class TarquenMoneySkinController : public MoneySkinController {
public:
    ViewConfigs viewConfigs() const override;
    int GetSkinPrice(int unlockedSkinsCount) const override;

    BOOST_DESCRIBE_CLASS(TarquenMoneySkinController, (MoneySkinController), (), (), ())
};

/// The game grants nothing for the time spent away.
class TarquenGameTime : public GameTimeController {
public:
    void ApplyOfflineTime(float /*seconds*/, OfflineType) override {}

    BOOST_DESCRIBE_CLASS(TarquenGameTime, (GameTimeController), (), (), ())
};

} // namespace Tarquen
