#pragma once

#include "core/balance/BalanceSettings.h"
#include "game/race/RaceTypes.h"

namespace Tarquen {

/// How one racer type fares on each kind of segment.
struct PlayerTypeConfig {
    struct SegmentConfig {
        LevelSegmentType type = LevelSegmentType::Road;
        float speedCoef = 1;
        /// Whether the racer moves there at all.
        bool allowed = true;

        BOOST_DESCRIBE_CLASS(SegmentConfig, (), (type, speedCoef, allowed), (), ())
    };

    PlayerType type = PlayerType::Runner;
    std::vector<SegmentConfig> segmentTypes{{LevelSegmentType::Road},
                                            {LevelSegmentType::Wall},
                                            {LevelSegmentType::Water},
                                            {LevelSegmentType::Finish}};

    const SegmentConfig* Get(LevelSegmentType segment) const;

    BOOST_DESCRIBE_CLASS(PlayerTypeConfig, (), (type, segmentTypes), (), ())
};

using SegmentConfig = PlayerTypeConfig::SegmentConfig;

/// The measures and speeds of the race.
class GeneralConfig : public BalanceSettings<GeneralConfig> {
public:
    static constexpr int MaxPlayersCount = 32;

    float segmentLength = 1;
    float segmentWidth = 1;
    int playersCount = 3;
    /// How often a second a rival of the wrong type notices it.
    float AISwitchPerSec = 1;
    std::vector<PlayerTypeConfig> playerTypes;
    /// In world units a second.
    float basicSpeed = 10;

    /// Null for a missing entry; after Validate none is missing.
    const PlayerTypeConfig* Get(PlayerType type) const;
    const SegmentConfig* Get(PlayerType player, LevelSegmentType segment) const;

    void Validate() override;

private:
    void ValidateSpeeds(PlayerTypeConfig& speeds) const;

    BOOST_DESCRIBE_CLASS(GeneralConfig, (BalanceSettings<GeneralConfig>),
                         (segmentLength, segmentWidth, playersCount, AISwitchPerSec, playerTypes, basicSpeed),
                         (), ())
};

} // namespace Tarquen
