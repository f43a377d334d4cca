#include "game/race/TarquenLevelsController.h"

#include "ECSGame/locations/LocationsView.h"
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

int TarquenLevelsController::GetPlayerPlace() const {
    return std::min(Require<PlayerInLevelController>().playerPlace(), 3);
}

int TarquenLevelsController::levelWinMoney() const {
    const MoneyConfig& config = *MoneyConfig::instance();
    return Utils::TruncateToInt(config.levelWinMoneyBase +
                                static_cast<double>(currLocationInd()) * config.levelWinMoneyCoef);
}

float TarquenLevelsController::levelWinX3Chance() const {
    return MoneyConfig::instance()->levelWinX3Chance();
}

void TarquenLevelsController::OnInited() {
    LevelBasedController::OnInited();
    // A race that was saved while it ran starts again from the menu.
    SetState(Level::State::inMenu);
}

void TarquenLevelsController::RestartLocation() {
    LevelBasedController::RestartLocation();
    if (view())
        view()->Reset();
}

void TarquenLevelsController::Play() {
    LevelBasedController::Play();
    _onPlay.Raise();
    HCAnalyticsManager::LevelStart(std::to_string(currLocationInd()));
}

void TarquenLevelsController::OnWin() {
    LevelBasedController::OnWin();
    _lastGameIsWin = true;
    HCAnalyticsManager::LevelFinish(std::to_string(currLocationInd()));
}

void TarquenLevelsController::OnLose() {
    LevelBasedController::OnLose();
    _lastGameIsWin = false;
    HCAnalyticsManager::LevelFailed(std::to_string(currLocationInd()));
}

} // namespace Tarquen
