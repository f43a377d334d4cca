/*
 * Builds the framework's waits from the engine's frame and time waits. The Execute functions join
 * a delay and an action in Then and drop the resulting task, which goes on running without a
 * holder.
 */
#include "core/time/AsyncUtils.h"

#include "core/build/BuildMode.h"
#include "core/settings/KVZSettings.h"
#include "engine/app/Time.h"

namespace VantorelTools::AsyncUtils {

namespace {

// Makes a task of an engine wait, so that Then can take timed waits and FramesCount alike.
Task<> Delay(Wait (*wait)(float), float duration) {
    co_await wait(duration);
}

Task<> Then(Task<> delay, std::function<void()> action) {
    co_await delay;
    if (action)
        action();
}

} // namespace

Task<> SimulateInternetDelayIfDebug() {
    if (!BuildMode::release())
        co_await RealSeconds(KVZSettings::instance().simulatedInternetDelay);
}

Task<> SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated, bool realTime) {
    if (!onProgressUpdated)
        throw NullError("there is no callback to report the progress to");
    // With a duration of 1 and frames of 0.4 it reports 0, 0.4 and 0.8, leaves the loop at 1.2 and
    // reports 1. A duration of 0 or less skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration;) {
        onProgressUpdated(elapsed / duration);
        elapsed += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        co_await EndOfFrame();
    }
    onProgressUpdated(1);
}

Task<> FramesCount(int frames) {
    for (int i = 0; i < frames; ++i)
        co_await EndOfFrame();
}

void ExecuteAfter(float duration, std::function<void()> action) {
    Then(Delay(Seconds, duration), std::move(action));
}

void ExecuteAfterRealTime(float duration, std::function<void()> action) {
    Then(Delay(RealSeconds, duration), std::move(action));
}

void ExecuteNextFrame(std::function<void()> action) {
    ExecuteAfterFrames(1, std::move(action));
}

void ExecuteAfterFrames(int frames, std::function<void()> action) {
    Then(FramesCount(frames), std::move(action));
}

} // namespace VantorelTools::AsyncUtils
