#pragma once

#include "ECSGame/root/Controller.h"
#include "game/Tarquen.h"

namespace Tarquen {

struct RateUsData {
    /// How often the window has been closed.
    int showTimes = 0;
    /// The game's total time at the last of those.
    float lastShownTime = 0;

    BOOST_DESCRIBE_CLASS(RateUsData, (), (showTimes, lastShownTime), (), ())
};

/// When the player may be asked for a rating.
class TarquenRateApp : public Controller {
public:
    /// After a win and five minutes of play; at most three times, and a day apart.
    bool IsRateUsToShowQuon() const;
    bool ToShow() const { return false; }

    float timeFromLastShown() const;
    bool LastGameIsWin() const;

    void IncrementShown();
    void NeverShowAgain();
    /// Sets the total time played.
    void SetDebugTime(float time);

    void InitDefault() override;
    void CheckLoadedWorld() override;
    void OnInited() override;
    int updateEvery() const override { return 30; }

    BOOST_DESCRIBE_CLASS(TarquenRateApp, (Controller), (), (), ())
};

} // namespace Tarquen
