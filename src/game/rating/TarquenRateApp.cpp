/*
 * Decides when the player may be asked for a rating, from a single RateUsData record in the world
 * and the game's clock. OnInited creates the record if the world has none, and the later checks
 * and changes reach it through Data(). The rating window reports back through IncrementShown and
 * NeverShowAgain.
 */
#include "game/rating/TarquenRateApp.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/time/GameTimeController.h"
#include "game/race/TarquenLevelsController.h"
#include "utils/math/Numbers.h"

namespace Tarquen {

namespace {

constexpr int MaxShowTimes = 3;
constexpr float PlayTimeBeforeAsking = 300;
constexpr float TimeBetweenAskings = 86400;

RateUsData& Data() {
    return World::current().Get<RateUsData>(ECSUtils::GetSingleEntity<RateUsData>());
}

const GameTimeController& Clock() {
    return Controller::Require<GameTimeController>();
}

} // namespace

bool TarquenRateApp::IsRateUsToShowQuon() const {
    // A count of 0 skips the day's wait, since lastShownTime means nothing before the first
    // showing. After one at total time 1000, the next may come from 1000 + 86400 = 87400.
    return LastGameIsWin() && Data().showTimes < MaxShowTimes &&
           Clock().totalOnlineTime() >= PlayTimeBeforeAsking &&
           (Data().showTimes <= 0 || timeFromLastShown() >= TimeBetweenAskings);
}

float TarquenRateApp::timeFromLastShown() const {
    return Clock().totalTime() - Data().lastShownTime;
}

bool TarquenRateApp::LastGameIsWin() const {
    return Require<TarquenLevelsController>().LastGameIsWin();
}

void TarquenRateApp::IncrementShown() {
    Data() = {Utils::TruncateToInt(Data().showTimes + 1.0), Clock().totalTime()};
}

void TarquenRateApp::NeverShowAgain() {
    // Reaching the limit is what stops the requests. An IncrementShown that follows makes the
    // count 4, which still fails the check against 3.
    Data().showTimes = MaxShowTimes;
}

void TarquenRateApp::SetDebugTime(float time) {
    manager().Get<GameTimeData>(GameTimeController::entity()).totalOnlineTime = time;
}

void TarquenRateApp::InitDefault() {
    ECSUtils::CreateEntity(RateUsData{});
}

void TarquenRateApp::CheckLoadedWorld() {
    Demand(manager().Count(TypeOf<RateUsData>()) <= 1, "there is one record of rating requests");
}

void TarquenRateApp::OnInited() {
    if (!ECSUtils::GetSingleEntity<RateUsData>(true))
        InitDefault();
}

} // namespace Tarquen
