#include "ui/tweens/TweenInTime.h"

#include "engine/app/Time.h"
#include "engine/async/Waits.h"

namespace VantorelTools {

void TweenInTime::SetEnabled(bool enabled) {
    if (std::exchange(_playing, enabled) == enabled)
        return;
    _elapsed = 0;
    OnProgress();
    OnEnabledChanged();
}

void TweenInTime::Play(float loops) {
    loopsCount = loops;
    SetEnabled(true);
}

Task<> TweenInTime::Playing(float loops) {
    Play(loops);
    while (alive() && _playing)
        co_await EndOfFrame();
}

float TweenInTime::GetProgress() const {
    const float half = duration / 2;
    return half > 0 ? Math::PingPong(_elapsed, half) / half : 0;
}

void TweenInTime::Update() {
    if (!_playing)
        return;
    _elapsed += realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (loopsCount > 0 && _elapsed > loopsCount * duration)
        SetEnabled(false);
    else
        OnProgress();
}

} // namespace VantorelTools
