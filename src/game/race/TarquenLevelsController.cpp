/*
 * Runs a race from the menu to its result on top of LevelBasedController. PlayerInLevelController
 * supplies the player's segment and place, from which the win and the stars follow, and
 * MoneyConfig supplies the reward. Loading picks a level when the world shows none and then
 * returns the state to the menu. Play, OnWin and OnLose each let the base class act first and then
 * report to analytics, which gets the zero-based location index as text.
 */
#include "game/race/TarquenLevelsController.h"

#include "ECSGame/locations/LocationsView.h"
#include "engine/base/Log.h"
#include "game/TarquenSystems.h"
#include "game/config/EconomyConfigs.h"
#include "game/race/PlayerInLevelController.h"
#include "game/services/HCAnalyticsManager.h"
#include "utils/math/Numbers.h"

namespace Tarquen {

void TarquenLevelsController::Annotate(Annotations<TarquenLevelsController>& annotations) {
    annotations.Add(UpdateAfter(TypeOf<TarquenMoneySkinController>));
}

bool TarquenLevelsController::CheckWin() const {
    return Require<PlayerInLevelController>().GetZoneType() == LevelSegmentType::Finish;
}

// With two rivals counted before the player, playerPlace() is 2 + 1 = 3. The cap keeps
// GetStarsCount(), which is 4 minus the place, from falling below 1.
int TarquenLevelsController::GetPlayerPlace() const {
    return std::min(Require<PlayerInLevelController>().playerPlace(), 3);
}

int TarquenLevelsController::levelWinMoney() const {
    return MoneyConfig::instance()->LevelWinMoney(currLocationInd());
}

float TarquenLevelsController::levelWinX3Chance() const {
    return MoneyConfig::instance()->levelWinX3Chance();
}

void TarquenLevelsController::OnInited() {
    // This has to come before the state is set to inMenu below, because ShowALevelToPlay reads the
    // loaded state and a saved win shifts the level it picks.
    if (currLocationInd() == NoLocation)
        ShowALevelToPlay();
    LevelBasedController::OnInited();
    // A race that was saved while it ran starts again from the menu.
    SetState(Level::State::inMenu);
}

int TarquenLevelsController::LevelOfLoadedWorld(int locationInd, int levelsPlayed, bool won) {
    if (locationInd != NoLocation)
        return locationInd;
    // A won level is counted already, and settling its win moves on to the one after it.
    const std::int64_t shown = won ? std::int64_t{levelsPlayed} - 1 : levelsPlayed;
    // Without a location, 5 levels played give index 4 after a win and 5 otherwise. A win with 0
    // played gives -1, which falls back to 0, as does an index above MaxLocationInd. The 64-bit
    // subtraction cannot overflow, whatever count was loaded.
    return shown >= 0 && shown <= MaxLocationInd ? static_cast<int>(shown) : 0;
}

// The log counts levels from 1, so index 4 is written as level 5, while SetLocation takes the
// index itself.
void TarquenLevelsController::ShowALevelToPlay() {
    const int played = levelsPlayed();
    const bool won = state() == Level::State::win;
    const int level = LevelOfLoadedWorld(NoLocation, played, won);
    if (won)
        Log::Warning("The saved world shows no level, after {0} levels played and the last won; that win is "
                     "settled as level {1}'s",
                     played, level + 1);
    else
        Log::Warning("The saved world shows no level, after {0} levels played; level {1} is shown", played,
                     level + 1);
    SetLocation(level);
}

void TarquenLevelsController::RestartLocation() {
    LevelBasedController::RestartLocation();
    if (view())
        view()->Reset();
}

void TarquenLevelsController::Play() {
    // There would be no finish to reach.
    if (currLocationInd() == NoLocation) {
        Log::Warning("No level is shown, so no race starts");
        return;
    }
    LevelBasedController::Play();
    _onPlay.Raise();
    HCAnalyticsManager::LevelStart(std::to_string(currLocationInd()));
}

void TarquenLevelsController::OnWin() {
    LevelBasedController::OnWin();
    // The flag keeps its value through the menu and the next race until another result replaces
    // it. TarquenRateApp reads it to ask only after a win.
    _lastGameIsWin = true;
    HCAnalyticsManager::LevelFinish(std::to_string(currLocationInd()));
}

void TarquenLevelsController::OnLose() {
    LevelBasedController::OnLose();
    _lastGameIsWin = false;
    HCAnalyticsManager::LevelFailed(std::to_string(currLocationInd()));
}

} // namespace Tarquen
