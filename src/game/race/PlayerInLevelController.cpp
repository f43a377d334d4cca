/*
 * Runs the race on PlayerInLevel entities. OnInited reuses loaded racers or creates new ones, and
 * BeginRace puts them all at the start. While a level is being played, each update moves every
 * racer by the speed for its type and zone, copies its state into _copies and marks it when it is
 * in the finish. The AI controller and the type buttons steer by changing a racer's type, which
 * the next move picks up. Index 0 is the player throughout.
 */
#include "game/race/PlayerInLevelController.h"

#include "game/TarquenSystems.h"
#include "game/race/TarquenLevelsController.h"
#include "game/views/TarquenLevelsView.h"
#include "utils/RandomUtils.h"
#include "utils/math/Numbers.h"

namespace Tarquen {

namespace {

using Racers = PlayerInLevelController;

// Empty while no level is shown; each position is then Road and no finish is found. The span does
// not own the segments.
std::span<const LevelSegmentType> CurrentTrack() {
    const LevelConfig* level = Racers::levelConfig();
    if (!level)
        return {};
    return level->GetSegment(Racers::levelsController().currLocationInd());
}

int SegmentIndex(float x) {
    // With segments 10 long, x = 25 is in segment 2.
    return Utils::TruncateToInt(x / Racers::config().segmentLength);
}

/// Where a step ends: at `to`, unless that would carry the racer over the finish.
float StopAtFinish(float from, float to) {
    const std::span<const LevelSegmentType> track = CurrentTrack();
    const int end = std::min(SegmentIndex(to), Utils::CountSafe(track));
    // Looks at the segments strictly between the two ends. With length 10, a step from 5 to 47
    // checks segments 1 to 3, and a Finish at 3 stops the racer at 35, its middle. Otherwise a
    // long frame could jump the finish and the racer would not be marked. The clamp keeps the
    // first index at 0 or above.
    for (int i = std::clamp(SegmentIndex(from), -1, Utils::CountSafe(track)) + 1; i < end; ++i) {
        if (track[i] == LevelSegmentType::Finish)
            return (i + 0.5f) * Racers::config().segmentLength;
    }
    return to;
}

} // namespace

void PlayerInLevelController::Annotate(Annotations<PlayerInLevelController>& annotations) {
    annotations.Add(UpdateAfter(TypeOf<TarquenMoneySkinController>));
}

TarquenLevelsController& PlayerInLevelController::levelsController() {
    return Require<TarquenLevelsController>();
}

const LevelConfig* PlayerInLevelController::levelConfig() {
    const Ref<TarquenLevelsView> levels = TarquenLevelsView::instance();
    const TarquenLevelView* shown = levels ? levels->shownLocationView().get() : nullptr;
    return shown ? &shown->config() : nullptr;
}

LevelSegmentType PlayerInLevelController::GetZoneType(float x) const {
    const std::span<const LevelSegmentType> track = CurrentTrack();
    const int index = SegmentIndex(x);
    // Positions outside the track count as Road.
    return Utils::IndIsValid(track, index) ? track[index] : LevelSegmentType::Road;
}

bool PlayerInLevelController::GetSegmentsPassed(float x) const {
    // A track of 12 segments is passed from index 12 on.
    return SegmentIndex(x) >= std::ssize(CurrentTrack());
}

const SegmentConfig& PlayerInLevelController::GetSegment(const PlayerInLevel& player,
                                                         LevelSegmentType zone) const {
    const SegmentConfig* segment = config().Get(player.type, zone);
    if (!segment)
        throw KeyError("there is no speed for {0} on {1}", EnumName(player.type), EnumName(zone));
    // A missing combination throws above, so callers get a real entry; a barrier is an entry with
    // allowed unset.
    return *segment;
}

void PlayerInLevelController::OnTypeChangePressed(PlayerType type, int playerInd) {
    manager().ForEach<PlayerInLevel>([&](Entity, PlayerInLevel& racer) {
        if (racer.ind == playerInd)
            racer.type = type;
    });
}

void PlayerInLevelController::SetSkinInd(int playerInd, int skinInd) {
    manager().ForEach<PlayerInLevel>([&](Entity, PlayerInLevel& racer) {
        if (racer.ind == playerInd)
            racer.skinInd = skinInd;
    });
}

void PlayerInLevelController::SetPlayerFinished(Entity e) {
    manager().Get<PlayerInLevel>(e).isFinished = true;
    // Move checks isFinished before calling this, so a racer is counted once.
    ++_finishers;
}

int PlayerInLevelController::GetRandSkinInd() const {
    const auto& skins = Require<TarquenMoneySkinController>();
    // With four skins and skin 2 active, the draw is from 0, 1 and 3. Two opponents can get the
    // same one.
    return Utils::RandomElement(
        Utils::Without(Utils::GetIndsList(skins.viewConfigs()), skins.activeSkinInd()));
}

void PlayerInLevelController::CheckLoadedWorld() {
    manager().ForEach<PlayerInLevel>([](Entity, const PlayerInLevel& racer) {
        // The type passes if its name can be parsed back into a PlayerType.
        Demand(ParseEnum<PlayerType>(EnumName(racer.type)).has_value(), "a racer is of a known type");
    });
}

void PlayerInLevelController::OnInited() {
    bool hasPlayer = false;
    manager().ForEach<PlayerInLevel>(
        [&](Entity, const PlayerInLevel& racer) { hasPlayer |= racer.ind == 0; });
    // Loaded racers keep their type and skin, while BeginRace resets their position and finish.
    // Without a player among them, all are replaced.
    if (hasPlayer)
        BeginRace();
    else
        CreateRacers();
}

void PlayerInLevelController::CreateRacers() {
    // Racers left without a player have to go first, or their indices would be used twice.
    ECSUtils::RemoveAllEntitiesWith<PlayerInLevel>();
    const int playerSkin = Require<TarquenMoneySkinController>().activeSkinInd();
    for (int ind = 0; ind < config().playersCount; ++ind)
        ECSUtils::CreateEntity(
            PlayerInLevel{.ind = ind, .skinInd = ind == 0 ? playerSkin : GetRandSkinInd()});
    BeginRace();
}

void PlayerInLevelController::BeginRace() {
    _finishers = 0;
    // Cleared before the loop refills it, so a racer of an earlier race leaves no copy behind.
    _copies = {};
    manager().ForEach<PlayerInLevel>([this](Entity, PlayerInLevel& racer) {
        racer.x = 0;
        racer.isFinished = false;
        Remember(racer);
    });
}

void PlayerInLevelController::OnUpdate() {
    if (levelsController().isPlaying())
        manager().ForEach<PlayerInLevel>(std::bind_front(&PlayerInLevelController::Move, this));
}

void PlayerInLevelController::Move(Entity e, PlayerInLevel& racer) {
    // The segment is taken at the position before the step, so a racer that steps into the finish
    // is marked at the next update. Where the type is not allowed, the racer stands still until
    // its type changes.
    const SegmentConfig& segment = GetSegment(racer, GetZoneType(racer.x));
    if (segment.allowed)
        racer.x = StopAtFinish(racer.x, racer.x + GetSpeed(segment) * deltaTime());
    Remember(racer);
    if (!racer.isFinished && segment.type == LevelSegmentType::Finish)
        SetPlayerFinished(e);
}

void PlayerInLevelController::Remember(const PlayerInLevel& racer) {
    // The index of a racer is its slot; one without a slot still races but is not copied.
    if (Utils::IndIsValid(_copies, racer.ind))
        _copies[racer.ind] = racer;
}

void AIPlayerController::OnUpdate() {
    const Racers& racers = Require<Racers>();
    manager().ForEach<PlayerInLevel>([&](Entity, PlayerInLevel& racer) {
        if (racer.ind == 0)
            return;
        const PlayerType suited = LevelSegmentTypeUtils::GetCorrectPlayerType(racers.GetZoneType(racer.x));
        // The chance grows with the frame time: 2 switches a second at 0.02 s a frame give 0.04,
        // so the average delay hardly depends on the frame rate. A racer that already has the
        // suited type makes no draw.
        if (racer.type != suited && Utils::Chance(Racers::config().AISwitchPerSec * deltaTime()))
            racer.type = suited;
    });
}

} // namespace Tarquen
