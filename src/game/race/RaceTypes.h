#pragma once

#include "game/Tarquen.h"

#include <boost/describe.hpp>

namespace Tarquen {

enum class LevelSegmentType { Road, Wall, Water, Finish };
BOOST_DESCRIBE_ENUM(LevelSegmentType, Road, Wall, Water, Finish)

/// The form that a racer has at the moment.
enum class PlayerType { Runner, Jumper, Swimmer };
BOOST_DESCRIBE_ENUM(PlayerType, Runner, Jumper, Swimmer)

/// One racer.
struct PlayerInLevel {
    PlayerType type = PlayerType::Runner;
    /// Along the track, from its start.
    float x = 0;
    /// 0 is the player's racer.
    int ind = 0;
    int skinInd = 0;
    /// It has been counted at the finish.
    bool isFinished = false;

    BOOST_DESCRIBE_CLASS(PlayerInLevel, (), (type, x, ind, skinInd, isFinished), (), ())
};

namespace LevelSegmentTypeUtils {

/// The racer type that suits a segment.
constexpr PlayerType GetCorrectPlayerType(LevelSegmentType type) {
    switch (type) {
    case LevelSegmentType::Road:
        return PlayerType::Runner;
    case LevelSegmentType::Wall:
        return PlayerType::Jumper;
    default:
        return PlayerType::Swimmer;
    }
}

} // namespace LevelSegmentTypeUtils
} // namespace Tarquen
