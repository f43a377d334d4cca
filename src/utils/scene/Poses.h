#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "utils/Framework.h"

// Where objects are and how they move.
namespace VantorelTools {

struct PositionRotation {
    Vector3 position;
    Quaternion rotation;
};
BOOST_DESCRIBE_STRUCT(PositionRotation, (), (position, rotation))

namespace Utils {

inline PositionRotation GetPositionRotation(const SceneObject& tr) {
    return {tr.position(), tr.rotation()};
}

inline PositionRotation GetLocalPositionRotation(const SceneObject& tr) {
    return {tr.localPosition(), tr.localRotation()};
}

inline void SetPositionRotation(SceneObject& tr, const PositionRotation& posRot) {
    tr.SetPosition(posRot.position);
    tr.SetRotation(posRot.rotation);
}

inline void SetLocalPositionRotation(SceneObject& tr, const PositionRotation& posRot) {
    tr.SetLocalPosition(posRot.position);
    tr.SetLocalRotation(posRot.rotation);
}

/// Whether the point lies inside the collider, or within `eps` of it.
inline bool Contains(const Collider& collider, Vector3 pt, float eps = 0.001f) {
    return glm::distance(collider.ClosestPoint(pt), pt) < eps;
}

inline void Stop(Body& body) {
    body.velocity = {};
    body.angularVelocity = {};
}

} // namespace Utils
} // namespace VantorelTools
