/*
 * Supplies the track of a level, either the authored one or one generated from the level index.
 * Generated tracks go into a cache shared by all templates, and callers get a reference into it.
 * The generator opens with roads, adds random runs while there is room, then fills up with road
 * and puts the finish last.
 */
#include "game/race/LevelConfig.h"

#include "game/config/LevelGeneratorConfig.h"
#include "utils/Collections.h"
#include "utils/RandomUtils.h"

#include <map>

namespace Tarquen {

namespace {

using enum LevelSegmentType;

constexpr int OpeningRoads = 3;

// Adding to a std::map does not move its entries, so references handed out earlier stay valid.
Static<std::map<int, Track>> generatedLevelsCache;

const LevelGeneratorConfig& config() {
    return *LevelGeneratorConfig::instance();
}

int TrackLength(int levelInd) {
    // The sum is made in 64 bits so that a high level index reaches the limit below instead of
    // overflowing an int.
    const std::int64_t asked = config().startLevelLength + std::int64_t{levelInd} * config().incLevelLength;
    if (asked > LevelGeneratorConfig::MaxTrackLength) {
        Log::Error("startLevelLength and incLevelLength give level index {0} a track of {1} segments; {2} "
                   "are used instead",
                   levelInd, asked, LevelGeneratorConfig::MaxTrackLength);
    }
    return static_cast<int>(std::clamp<std::int64_t>(asked, 0, LevelGeneratorConfig::MaxTrackLength));
}

} // namespace

const Track& LevelConfig::GetSegment(int levelInd) const {
    if (!isRandom)
        return segments;
    if (!generatedLevelsCache->contains(levelInd))
        generatedLevelsCache->emplace(levelInd, LevelRandomGenerator::Generate(levelInd));
    return generatedLevelsCache->at(levelInd);
}

Track LevelRandomGenerator::Generate(int levelInd) {
    const int total = TrackLength(levelInd);
    Track track(OpeningRoads, Road);
    track.reserve(total);
    // Stopping early keeps room for the finish. With 20 segments and runs of up to 5, the last run
    // starts at 14 segments or fewer and ends at 19 or fewer, leaving at least one for the road
    // that becomes Finish.
    while (Utils::CountSafe(track) < total - config().maxSegmentLength) {
        // Leaving out the last type keeps two runs of one type from merging into a longer one.
        const LevelSegmentType type =
            Utils::RandomElement(Utils::Without(Track{Road, Wall, Water}, track.back()));
        Utils::AddRepetative(track, type, GetSegmentLength(type));
    }
    Utils::AddRepetative(track, Road, total - Utils::CountSafe(track));
    track.back() = Finish;
    return track;
}

int LevelRandomGenerator::GetSegmentLength(LevelSegmentType segmentType) {
    return segmentType == Wall ? 1 : Utils::Random(config().minSegmentLength, config().maxSegmentLength);
}

} // namespace Tarquen
