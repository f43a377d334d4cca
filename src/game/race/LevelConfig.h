#pragma once

#include "engine/scene/Component.h"
#include "game/race/RaceTypes.h"

namespace Tarquen {

/// The segments of a level, from x = 0 along +x.
using Track = std::vector<LevelSegmentType>;

/// The track of a level template.
class LevelConfig : public Component {
public:
    Track segments;
    /// The track is generated from the level index, and `segments` is ignored.
    bool isRandom = false;

    /// A generated track is drawn once in a run, so that everyone who asks gets the same one.
    const Track& GetSegment(int levelInd) const;

    BOOST_DESCRIBE_CLASS(LevelConfig, (Component), (segments, isRandom), (), ())
};

/// Draws tracks by the values of LevelGeneratorConfig.
namespace LevelRandomGenerator {

/// Three roads, runs of road, water and single walls, road again, and the finish.
Track Generate(int levelInd);

/// The length of one run.
int GetSegmentLength(LevelSegmentType segmentType);

} // namespace LevelRandomGenerator
} // namespace Tarquen
