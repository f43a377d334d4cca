#pragma once

#include "engine/app/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Keeps an object turning.
class TransformRotator : public Component {
public:
    Ref<SceneObject> target;
    /// In degrees a second.
    Vector3 rotation;

private:
    void Update() override { target->SetEulerAngles(target->eulerAngles() + rotation * Time::deltaTime()); }

    BOOST_DESCRIBE_CLASS(TransformRotator, (Component), (target, rotation), (), ())
};

} // namespace Tarquen
