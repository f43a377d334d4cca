/*
 * Looks up speeds by racer type and segment kind, and repairs the loaded values so that these
 * lookups find an entry for each. Validate first bounds the plain numbers, then adds missing racer
 * types, and last has ValidateSpeeds complete and bound each type's segments.
 */
#include "game/config/GeneralConfig.h"

#include "utils/Collections.h"

namespace Tarquen {

namespace {

// The first match wins when a type is listed twice. The pointer leads into the vector, so adding
// entries can leave it dangling.
template <class Entry, class Key>
const Entry* FindByType(const std::vector<Entry>& entries, Key type) {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const SegmentConfig* PlayerTypeConfig::Get(LevelSegmentType segment) const {
    return FindByType(segmentTypes, segment);
}

const PlayerTypeConfig* GeneralConfig::Get(PlayerType type) const {
    return FindByType(playerTypes, type);
}

const SegmentConfig* GeneralConfig::Get(PlayerType player, LevelSegmentType segment) const {
    const PlayerTypeConfig* speeds = Get(player);
    return speeds ? speeds->Get(segment) : nullptr;
}

void GeneralConfig::Validate() {
    KeepWithin<float>("segmentLength", segmentLength, 0.01f, 100, 1);
    KeepWithin<float>("segmentWidth", segmentWidth, 0.01f, 100, 1);
    KeepWithin("playersCount", playersCount, 1, MaxPlayersCount);
    KeepWithin<float>("AISwitchPerSec", AISwitchPerSec, 0, 1e6f, 1);
    KeepWithin<float>("basicSpeed", basicSpeed, 0.01f, 1e4f, 1);

    for (const PlayerType type : Utils::EnumValues<PlayerType>()) {
        if (!Get(type)) {
            ReportBadValue("playerTypes", "without " + EnumName(type), "full speed");
            // The new entry takes the default segment list, each with a `speedCoef` of 1 and
            // allowed.
            playerTypes.push_back({type});
        }
    }
    // Runs after the loop above so that added types are checked too, and covers duplicates, since
    // it walks entries rather than enum values.
    for (PlayerTypeConfig& speeds : playerTypes)
        ValidateSpeeds(speeds);
}

void GeneralConfig::ValidateSpeeds(PlayerTypeConfig& speeds) const {
    const std::string name = "playerTypes." + EnumName(speeds.type);
    for (const LevelSegmentType segment : Utils::EnumValues<LevelSegmentType>()) {
        if (!speeds.Get(segment)) {
            ReportBadValue(name, "without " + EnumName(segment), "full speed");
            speeds.segmentTypes.push_back({segment});
        }
    }
    for (SegmentConfig& segment : speeds.segmentTypes)
        KeepWithin<float>(name + "." + EnumName(segment.type) + ".speedCoef", segment.speedCoef, 0, 1000, 1);
}

} // namespace Tarquen
