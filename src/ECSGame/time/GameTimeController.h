#pragma once

#include "ECSGame/root/Controller.h"
#include "ECSGame/time/OfflineTime.h"

namespace VantorelTools {

struct GameTimeData {
    /// UTC, in units of 100 ns since the start of year 1; -1 before the first update.
    std::int64_t lastOnlineTimestamp = 0;
    float totalOnlineTime = 0;
    float totalOfflineTime = 0;

    BOOST_DESCRIBE_CLASS(GameTimeData, (), (lastOnlineTimestamp, totalOnlineTime, totalOfflineTime), (), ())
};

/// Counts the time played and the time away, and hands the latter to every IOfflineTimeReceiver.
class GameTimeController : public Controller, public IOfflineTimeReceiver {
public:
    static Entity entity();

    /// Both totals, as of the last update.
    float totalTime() const { return _totalTime; }
    float totalOnlineTime() const;
    float totalOfflineTime() const;

    void InitDefault() override;
    void CheckLoadedWorld() override { entity(); }
    void OnInited() override { UpdateTime(true); }

    static void Annotate(Annotations<GameTimeController>& annotations);

protected:
    void OnUpdate() override { UpdateTime(false); }

    /// A shorter gap between two frames is not time away.
    virtual float minOfflineSeconds() const { return 1; }

private:
    void UpdateTime(bool initing);

    float _totalTime = 0;

    BOOST_DESCRIBE_CLASS(GameTimeController, (Controller, IOfflineTimeReceiver), (), (), ())
};

} // namespace VantorelTools
