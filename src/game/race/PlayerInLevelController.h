#pragma once

#include "ECSGame/locations/LocationListeners.h"
#include "ECSGame/root/Controller.h"
#include "game/config/GeneralConfig.h"
#include "game/race/LevelConfig.h"

namespace Tarquen {

class TarquenLevelsController;

/// Creates the racers for each level, and moves them along the track while it is being played.
class PlayerInLevelController : public Controller, public ILocationSet {
public:
    static const GeneralConfig& config() { return *GeneralConfig::instance(); }
    static TarquenLevelsController& levelsController();
    /// Of the level view on screen, whose track is the one laid; null while none is shown.
    static const LevelConfig* levelConfig();

    /// The racers 0, 1 and 2 as they were last created or moved.
    const PlayerInLevel& player() const { return _copies[0]; }
    const PlayerInLevel& npc1() const { return _copies[1]; }
    const PlayerInLevel& npc2() const { return _copies[2]; }

    /// The racers that have been counted at the finish. The player's own arrival ends the race first.
    int finishers() const { return _finishers; }
    int playerPlace() const { return _finishers + 1; }

    /// The segment under a position; there is road before and after the track.
    LevelSegmentType GetZoneType(float x) const;
    LevelSegmentType GetZoneType() const { return GetZoneType(player().x); }
    bool GetSegmentsPassed(float x) const;
    bool GetSegmentsPassed() const { return GetSegmentsPassed(player().x); }

    const SegmentConfig& GetSegment(const PlayerInLevel& player, LevelSegmentType zone) const;
    float GetSpeed(const SegmentConfig& segment) const { return config().basicSpeed * segment.speedCoef; }

    void OnTypeChangePressed(PlayerType type, int playerInd);
    void SetSkinInd(int playerInd, int skinInd);
    void SetPlayerFinished(Entity e);

    /// A skin that the player is not wearing, if there is one.
    int GetRandSkinInd() const;

    void OnInited() override;
    void CheckLoadedWorld() override;
    void OnLocationSet(int /*newLocationInd*/) override { CreateRacers(); }

    static void Annotate(Annotations<PlayerInLevelController>& annotations);

protected:
    void OnUpdate() override;

private:
    void CreateRacers();
    void BeginRace();
    void Move(Entity e, PlayerInLevel& racer);
    void Remember(const PlayerInLevel& racer);

    std::array<PlayerInLevel, 3> _copies;
    int _finishers = 0;

    BOOST_DESCRIBE_CLASS(PlayerInLevelController, (Controller, ILocationSet), (), (), ())
};

/// The rivals' wits: each notices, sooner or later, that its type does not suit the ground under it.
class AIPlayerController : public Controller {
protected:
    void OnUpdate() override;

    BOOST_DESCRIBE_CLASS(AIPlayerController, (Controller), (), (), ())
};

} // namespace Tarquen
