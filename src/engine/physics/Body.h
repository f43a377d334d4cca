#pragma once

#include "engine/app/Time.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Carries its object along at steady speeds; no force acts on it.
class Body : public Component {
public:
    Vector3 velocity;
    /// Along the axis of the turn, in radians a second.
    Vector3 angularVelocity;

private:
    void FixedUpdate() override {
        object().SetPosition(object().position() + velocity * Time::fixedDeltaTime);
        if (const float speed = glm::length(angularVelocity); speed > 0) {
            const Quaternion turn = glm::angleAxis(speed * Time::fixedDeltaTime, angularVelocity / speed);
            object().SetRotation(glm::normalize(turn * object().rotation()));
        }
    }

    BOOST_DESCRIBE_CLASS(Body, (Component), (velocity, angularVelocity), (), ())
};

} // namespace Engine
