/*
 * Combines pause, debug speed and the game's own speed into the engine's time scale. TimeScaleWhen
 * computes the target, which is then set at once or eased in by SetPauseSoft, while `changingSoft`
 * marks an ease in progress.
 */
#include "core/time/GameTime.h"

#include "core/time/AsyncUtils.h"
#include "core/time/DebugSettings.h"
#include "engine/app/Time.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace VantorelTools {

namespace {

Static<GameClock> gameClock;
Static<bool> changingSoft;

float TimeScaleWhen(bool pause) {
    // A debug speed of 2 and a clock speed of 1.5 give 3.
    return pause ? 0 : DebugSettings::instance().timeSpeed() * gameClock->speed;
}

} // namespace

GameClock& GameClock::current() {
    return gameClock;
}

float GameTime::time() {
    return gameClock->time;
}

float GameTime::deltaTime() {
    return gameClock->deltaTime;
}

bool GameTime::paused() {
    // Pause has no flag of its own: a time scale of 0 is the pause.
    return Time::timeScale() == 0;
}

void GameTime::SetPause(bool pause) {
    if (changingSoft)
        Log::Error("pause set to {0} while pause was changing soft", pause ? "True" : "False");
    Time::SetTimeScale(TimeScaleWhen(pause));
}

void GameTime::Pause() {
    SetPause(true);
}

void GameTime::Unpause() {
    SetPause(false);
}

void GameTime::UpdateEngineTimeSpeed() {
    Time::SetTimeScale(TimeScaleWhen(paused()));
}

Task<> GameTime::SetPauseSoft(bool pause, float duration) {
    const float start = Time::timeScale();
    const float end = TimeScaleWhen(pause);
    if (start == end)
        co_return;
    changingSoft = true;
    const auto ease = [start, end](float t) { Time::SetTimeScale(Math::SmoothStep(start, end, t)); };
    // Progress must run on real time, since the ease changes the scale itself: starting from a
    // pause, scaled time would stand still and the ease would never advance.
    co_await AsyncUtils::SecondsWithProgress(duration, ease, true);
    changingSoft = false;
}

Task<> GameTime::PauseSoft(float duration) {
    return SetPauseSoft(true, duration);
}

Task<> GameTime::UnpauseSoft(float duration) {
    return SetPauseSoft(false, duration);
}

bool GameTime::IsChangingSoft() {
    return changingSoft;
}

} // namespace VantorelTools
