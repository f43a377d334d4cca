/*
 * Stateless helpers that interpolate, wrap numbers and build or take apart rotations. The
 * interpolations pass `t` through Clamp01, and PingPong folds what Repeat has wrapped. ToEuler
 * depends on the order in which FromEuler multiplies its three turns, so the two have to change
 * together.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace Engine::Math {

float Clamp01(float value) {
    // Written so that not-a-number gives 0.
    return value > 0 ? std::min(value, 1.0f) : 0;
}

float Lerp(float from, float to, float t) {
    return std::lerp(from, to, Clamp01(t));
}

Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve is flat at both ends: t = 0.25 becomes 0.0625 * 2.5 = 0.15625.
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: from 9 towards 10 by 3 gives 10, not 12.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current < target ? current + maxDelta : current - maxDelta;
}

float Repeat(float t, float length) {
    // Rounding down makes negative values wrap upwards: t = -1 with length 3 gives -1 + 3 = 2. The
    // clamp absorbs rounding errors.
    return length > 0 ? std::clamp(t - std::floor(t / length) * length, 0.0f, length) : 0;
}

float PingPong(float t, float length) {
    // With length 3, t = 4 gives 3 - |4 - 3| = 2, already on the way back.
    return length - std::abs(Repeat(t, 2 * length) - length);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    // The axis may have any length except 0, which cannot be normalized.
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) *
           AngleAxis(degrees.z, Axis::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push this entry slightly past 1, where asin would give not-a-number.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes it all.
    if (std::abs(sinPitch) > 0.99999f)
        return glm::degrees(Vector3(pitch, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vector3(pitch, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    constexpr float Tiny = 1e-12f;
    if (glm::dot(forward, forward) < Tiny)
        return {};
    const Vector3 z = glm::normalize(forward);
    Vector3 x = glm::cross(up, z);
    // The cross product vanishes when `up` is zero or parallel to `forward`; an axis that is
    // clearly not parallel to z then replaces it.
    if (glm::dot(x, x) < Tiny)
        x = glm::cross(std::abs(z.z) < 0.9f ? Axis::Forward : Axis::Up, z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace Engine::Math
