/*
 * Applies the progress of TweenInTime to a target as colour, angles or scale. TransformRotation
 * instead ignores the progress and adds to the present angles at each call. TweenShake brings its
 * own progress, which jumps from 1 back to 0 rather than returning.
 */
#include "ui/tweens/Tweens.h"

#include "engine/app/Time.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

void TweenColor::Awake() {
    TweenInTime::Awake();
    // The base Awake sets the playing flag without OnEnabledChanged, so a tween that starts
    // enabled takes its colour here.
    _startCol = tgt->color;
}

void TweenColor::OnEnabledChanged() {
    if (enabled())
        _startCol = tgt->color;
    else
        tgt->color = _startCol;
}

void TweenColor::OnProgress(float progress) {
    tgt->color = Math::Lerp(_startCol, tgtColor, progress);
}

void TweenRotation::OnProgress(float progress) {
    tgt->SetLocalEulerAngles(Math::Lerp(angleStart, angleEnd, Math::SmoothStep(0, 1, progress)));
}

void TweenScale::OnProgress(float progress) {
    tgt->SetLocalScale(Math::Lerp(1, tgtScale, progress));
}

void TransformRotation::OnProgress(float) {
    tgt->SetLocalEulerAngles(tgt->localEulerAngles() + angleSpeed * Time::deltaTime());
}

float TweenShake::GetProgress() const {
    return duration > 0 ? Utils::Frac(elapsed() / duration) : 0;
}

void TweenShake::OnProgress(float progress) {
    if (progress > idleTimeFraction) {
        const float idle = (progress - idleTimeFraction) / (1 - idleTimeFraction);
        // With 2 loops the scale rises and falls once and ends at 1, where the next shake begins.
        Pose(Math::Lerp(1, tgtIdleScale, Math::PingPong(static_cast<float>(idleScaleLoops) * idle, 1)), 0);
        return;
    }
    const float shake = idleTimeFraction > 0 ? progress / idleTimeFraction : 0;
    // At progress 0.045 of the default 0.09, shake is 0.5 and strength peaks at 1. At both ends it
    // is 0, so the shake meets the pulses at scale 1 and angle 0.
    const float strength = Math::PingPong(2 * shake, 1);
    Pose(Math::Lerp(1, tgtActionScale, strength), strength * shakeAngle * std::cos(shakeSpeed * shake));
}

void TweenShake::Pose(float scale, float degrees) {
    SceneObject& target = tgt ? *tgt : object();
    target.SetLocalScale(scale);
    target.SetLocalEulerAngles({0, 0, degrees});
}

} // namespace VantorelTools
