#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// A solid shape that can be asked about. The engine has no solver, so nothing bounces off it.
class Collider : public Component {
public:
    /// The point of the shape nearest to a world point, which is that point itself when it lies inside.
    virtual Vector3 ClosestPoint(Vector3 point) const = 0;

    BOOST_DESCRIBE_CLASS(Collider, (Component), (), (), ())
};

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size{1};

    Vector3 ClosestPoint(Vector3 point) const override {
        const Vector3 half = glm::abs(size) / 2.0f;
        const Vector3 local = object().InverseTransformPoint(point);
        return object().TransformPoint(glm::clamp(local, center - half, center + half));
    }

    BOOST_DESCRIBE_CLASS(BoxCollider, (Collider), (center, size), (), ())
};

} // namespace Engine
