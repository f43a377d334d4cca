#pragma once

#include "game/Tarquen.h"
#include "ui/tweens/TweenInTime.h"

namespace Tarquen {

/// Moves an object away from where it began, and back.
class TweenJiggle : public TweenInTime {
public:
    Ref<SceneObject> target;
    Vector3 jiggle;
    Vector3 startPosition;
    bool easeOut = false;

protected:
    void Awake() override;
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenJiggle, (TweenInTime), (target, jiggle, startPosition, easeOut), (), ())
};

/// Turns an object steadily for as long as it plays.
class TweenSpinning : public TweenInTime {
public:
    Ref<SceneObject> target;
    /// In degrees a second.
    Vector3 rotation;
    bool local = false;

protected:
    void OnProgress(float progress) override;

    BOOST_DESCRIBE_CLASS(TweenSpinning, (TweenInTime), (target, rotation, local), (), ())
};

} // namespace Tarquen
