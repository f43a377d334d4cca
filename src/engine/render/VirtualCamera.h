#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// A point of view that trails a target. It draws nothing: a CameraBrain gives it to a real camera.
class VirtualCamera : public Component {
public:
    /// Where either is unset, the object keeps its own position or rotation.
    Ref<SceneObject> follow;
    Ref<SceneObject> lookAt;
    /// In world space.
    Vector3 followOffset;
    Vector3 lookAtOffset;
    float fieldOfView = 60;
    /// Scaled seconds in which it makes up about two thirds of its lag.
    float damping = 0;

    /// The one enabled last, or null.
    static VirtualCamera* live();

    /// Moves its object. The first call after it was enabled leaves no lag.
    void Track(float deltaTime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::optional<Vector3> _followed;
    std::optional<Vector3> _watched;

    BOOST_DESCRIBE_CLASS(VirtualCamera, (Component),
                         (follow, lookAt, followOffset, lookAtOffset, fieldOfView, damping), (), ())
};

/// Drives a camera from the live virtual camera, gliding over when another takes its place.
class CameraBrain : public Component {
public:
    Ref<Camera> camera;
    /// In real time, so that a change shows also while the game stands still.
    float blendSeconds = 0.6f;

private:
    struct View {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 0;
    };

    void LateUpdate() override;

    Ref<VirtualCamera> _live;
    /// With its position taken from that of the live camera.
    View _blendFrom;
    float _blendLeft = 0;

    BOOST_DESCRIBE_CLASS(CameraBrain, (Component), (camera, blendSeconds), (), ())
};

} // namespace Engine
