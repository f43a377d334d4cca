#pragma once

#include <boost/describe.hpp>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace glm {
BOOST_DESCRIBE_STRUCT(vec2, (), (x, y))
BOOST_DESCRIBE_STRUCT(vec3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(quat, (), (x, y, z, w))
} // namespace glm

namespace Engine {

// Space is left-handed: x right, y up, z forward. Vectors start as zero and rotations as none.
using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};
} // namespace Axis

/// An sRGB colour with straight alpha; white unless told otherwise.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};
BOOST_DESCRIBE_STRUCT(Color, (), (r, g, b, a))

/// An upright rectangle; y grows upwards, on the screen too.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
    bool operator==(const Rect&) const = default;
};
BOOST_DESCRIBE_STRUCT(Rect, (), (min, max))

/// A box along the axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 size() const { return max - min; }
    Vector3 center() const { return (min + max) * 0.5f; }
    void Encapsulate(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
};

namespace Math {

float Clamp01(float value);

/// These interpolations clamp `t` to 0..1.
float Lerp(float from, float to, float t);
Vector3 Lerp(Vector3 from, Vector3 to, float t);
Color Lerp(Color from, Color to, float t);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxDelta);

/// `t` wrapped into 0..length.
float Repeat(float t, float length);

/// `t` folded back and forth between 0 and `length`.
float PingPong(float t, float length);

/// Angles in degrees, applied about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of FromEuler, each angle in -180..180.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);

/// The rotation whose forward axis is `forward`; none for a zero vector.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::Up);

} // namespace Math
} // namespace Engine
