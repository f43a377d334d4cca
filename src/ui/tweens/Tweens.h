#pragma once

#include "engine/ui/Graphic.h"
#include "ui/tweens/TweenInTime.h"

namespace VantorelTools {

/// Blends a graphic towards a colour and back. Stopping restores the colour it started with.
class TweenColor : public TweenInTime {
public:
    Ref<Graphic> tgt;
    Color tgtColor;

private:
    void Awake() override;
    void OnEnabledChanged() override;
    void OnProgress(float progress) override;

    Color _startCol;

    BOOST_DESCRIBE_CLASS(TweenColor, (TweenInTime), (tgt, tgtColor), (), ())
};

/// Swings an object between two sets of angles, in degrees, easing at both.
class TweenRotation : public TweenInTime {
public:
    Ref<SceneObject> tgt;
    Vector3 angleStart;
    Vector3 angleEnd;

private:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenRotation, (TweenInTime), (tgt, angleStart, angleEnd), (), ())
};

/// Scales an object from 1 to `tgtScale` and back.
class TweenScale : public TweenInTime {
public:
    Ref<SceneObject> tgt;
    float tgtScale = 0;

private:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenScale, (TweenInTime), (tgt, tgtScale), (), ())
};

/// Turns an object steadily while playing, in degrees a second of game time.
class TransformRotation : public TweenInTime {
public:
    Ref<SceneObject> tgt;
    Vector3 angleSpeed;

private:
    void OnProgress(float) override;

    BOOST_DESCRIBE_CLASS(TransformRotation, (TweenInTime), (tgt, angleSpeed), (), ())
};

/// Draws the eye: each cycle opens with a short shake and pulses gently for the rest.
class TweenShake : public TweenInTime {
public:
    /// Its own object when unset.
    Ref<SceneObject> tgt;
    float tgtActionScale = 1.2f;
    /// In degrees.
    float shakeAngle = 5;
    /// In radians over the shake.
    float shakeSpeed = 10;
    /// The point of the cycle at which the shake gives way to the pulses.
    float idleTimeFraction = 0.09f;
    float tgtIdleScale = 1.05f;
    int idleScaleLoops = 2;

    void PlayOnce() override { Play(1 - idleTimeFraction); }

private:
    float GetProgress() const override;
    void OnProgress(float progress) override;
    void Pose(float scale, float degrees);

    BOOST_DESCRIBE_CLASS(TweenShake, (TweenInTime),
                         (tgt, tgtActionScale, shakeAngle, shakeSpeed, idleTimeFraction, tgtIdleScale,
                          idleScaleLoops),
                         (), ())
};

} // namespace VantorelTools
