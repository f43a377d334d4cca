/*
 * Helpers that return a changed copy of a vector and leave the argument as it was. They check
 * components, pick two axes out of three, replace single components and rotate. The larger
 * overloads build on the smaller ones, and the versions ending in To0 on those that take a value.
 */
#include "utils/math/Vectors.h"

namespace VantorelTools::Utils {

bool IsSane(Vector2 v) {
    return IsSane(v.x) && IsSane(v.y);
}

bool IsSane(Vector3 v) {
    return IsSane(XY(v)) && IsSane(v.z);
}

bool IsSane(Quaternion v) {
    return IsSane(Vector3(v.x, v.y, v.z)) && IsSane(v.w);
}

Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max) {
    return glm::clamp(v, min, max);
}

Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max) {
    return glm::clamp(v, min, max);
}

Vector3 RemoveSmallComponents(Vector3 v, float eps) {
    // A component of exactly eps is kept, as is not-a-number, since neither compares as less.
    const auto keep = [eps](float component) { return std::abs(component) < eps ? 0 : component; };
    return {keep(v.x), keep(v.y), keep(v.z)};
}

Vector2 XZ(Vector3 v) {
    return {v.x, v.z};
}

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

Vector2 YZ(Vector3 v) {
    return {v.y, v.z};
}

// The reverse of XZ: the second component becomes z, and y is 0.
Vector3 ToXZ(Vector2 v) {
    return {v.x, 0, v.y};
}

Vector2 XTo(Vector2 v, float value) {
    return {value, v.y};
}

Vector3 XTo(Vector3 v, float value) {
    return {value, v.y, v.z};
}

Vector2 YTo(Vector2 v, float value) {
    return {v.x, value};
}

Vector3 YTo(Vector3 v, float value) {
    return {v.x, value, v.z};
}

// Adds a third component, whereas the Vector3 overload replaces the one that is there.
Vector3 ZTo(Vector2 v, float z) {
    return {v, z};
}

Vector3 ZTo(Vector3 v, float z) {
    return {v.x, v.y, z};
}

Vector3 XTo0(Vector3 v) {
    return XTo(v, 0);
}

Vector3 YTo0(Vector3 v) {
    return YTo(v, 0);
}

Vector3 ZTo0(Vector3 v) {
    return ZTo(v, 0);
}

Color AlphaTo(Color col, float a) {
    return col.WithAlpha(a);
}

Vector2 Rotate90(Vector2 v) {
    // A quarter turn from the x axis towards the y axis: (1, 0) becomes (0, 1).
    return {-v.y, v.x};
}

Vector2 Rotate(Vector2 v, float degrees) {
    const float angle = glm::radians(degrees);
    // Combines v with its perpendicular, so positive degrees turn the same way as Rotate90 and the
    // length is kept up to rounding.
    return v * std::cos(angle) + Rotate90(v) * std::sin(angle);
}

Vector3 Rotate(Vector3 v, Quaternion rotation) {
    return rotation * v;
}

Vector3 GetPerpendicular(Vector3 dir) {
    // A cross product vanishes when dir is parallel to the axis, so two axes are tried and the
    // longer result is used. The result is not normalized, and it is zero for a zero dir.
    const Vector3 acrossUp = glm::cross(dir, Axis::Up);
    const Vector3 acrossForward = glm::cross(dir, Axis::Forward);
    return glm::length(acrossUp) > glm::length(acrossForward) ? acrossUp : acrossForward;
}

} // namespace VantorelTools::Utils
