#pragma once

#include "ECSGame/levels/WinnableLocationsController.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// The rules of a level: reaching the finish wins it, and it cannot be lost.
class TarquenLevelsController : public LevelBasedController {
public:
    bool CheckWin() const;
    /// 1, 2, or 3 for any later place.
    int GetPlayerPlace() const;
    int GetStarsCount() const { return 4 - GetPlayerPlace(); }
    bool LastGameIsWin() const { return _lastGameIsWin; }

    /// Raised when a race starts.
    Event<>& onPlay() { return _onPlay; }

    /// The level that a loaded world goes on with, and whose win it settles when it was saved won: the one
    /// it shows or, where it shows none, the one after those played (the one just won, if won), else the
    /// first. The upgrade of old saves judges their win by this too.
    static int LevelOfLoadedWorld(int locationInd, int levelsPlayed, bool won);

    /// A world that shows no level goes on at the one after the levels played.
    void OnInited() override;
    /// Not while no level is shown.
    void Play() override;
    void RestartLocation() override;
    /// The last template serves for every level past it.
    int GetPrefabInd(int locationInd) const override { return std::min(locationInd, locationsCount() - 1); }

    int winStarsCount() const override { return GetStarsCount(); }
    int levelWinMoney() const override;
    float levelWinX3Chance() const override;

    static void Annotate(Annotations<TarquenLevelsController>& annotations);

protected:
    Outcome CheckWinLose() override { return {.win = CheckWin()}; }
    void OnWin() override;
    void OnLose() override;

private:
    void ShowALevelToPlay();

    bool _lastGameIsWin = false;
    Signal<> _onPlay;

    BOOST_DESCRIBE_CLASS(TarquenLevelsController, (LevelBasedController), (), (), ())
};

} // namespace Tarquen
