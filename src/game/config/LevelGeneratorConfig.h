#pragma once

#include "core/balance/BalanceSettings.h"
#include "game/Tarquen.h"

#include <limits>

namespace Tarquen {

/// All in segments.
class LevelGeneratorConfig : public BalanceSettings<LevelGeneratorConfig> {
public:
    /// Some two hours of racing; the defaults reach it near level 4000.
    static constexpr int MaxTrackLength = 20'000;

    int incLevelLength = 5;
    int startLevelLength = 20;
    /// Of one run of road or water.
    int minSegmentLength = 3;
    int maxSegmentLength = 5;

    void Validate() override {
        KeepWithin("startLevelLength", startLevelLength, 1, MaxTrackLength);
        // A track that shrank by even a segment a level would be gone by level MaxTrackLength, long before
        // the last level that the game can show. Growth past the longest track is cut, and logged, where a
        // level is made.
        KeepWithin("incLevelLength", incLevelLength, 0, std::numeric_limits<int>::max());
        KeepWithin("maxSegmentLength", maxSegmentLength, 1, MaxTrackLength);
        KeepWithin("minSegmentLength", minSegmentLength, 1, maxSegmentLength);
    }

    BOOST_DESCRIBE_CLASS(LevelGeneratorConfig, (BalanceSettings<LevelGeneratorConfig>),
                         (incLevelLength, startLevelLength, minSegmentLength, maxSegmentLength), (), ())
};

} // namespace Tarquen
