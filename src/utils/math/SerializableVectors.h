/*
 * Each record holds its components as separate floats and converts implicitly in both directions,
 * so it can stand in where an engine vector or rotation is expected. ToString gives the components
 * in brackets, and the describe macros expose the fields to Boost.Describe.
 */
#pragma once

#include "engine/base/Math.h"
#include "utils/Framework.h"

#include <fmt/format.h>

// Plain records that convert to and from the engine's vectors and rotations.
namespace VantorelTools {

struct SerializableVector2 {
    float x;
    float y;

    SerializableVector2(float rX, float rY) : x(rX), y(rY) {}
    // The default argument makes this the default constructor too, and leaving out explicit allows
    // a Vector2 to be assigned straight to a record.
    SerializableVector2(Vector2 v = {}) : SerializableVector2(v.x, v.y) {}
    operator Vector2() const { return ToVec(); }

    Vector2 ToVec() const { return {x, y}; }
    std::string ToString() const { return fmt::format("[{0}, {1}]", x, y); }
};
// Code that goes through the described members sees only the fields named here, so a new field
// must be added to this list as well.
BOOST_DESCRIBE_STRUCT(SerializableVector2, (), (x, y))

struct SerializableVector3 {
    float x;
    float y;
    float z;

    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(Vector3 v = {}) : SerializableVector3(v.x, v.y, v.z) {}
    operator Vector3() const { return ToVec(); }

    Vector3 ToVec() const { return {x, y, z}; }
    std::string ToString() const { return fmt::format("[{0}, {1}, {2}]", x, y, z); }
};
BOOST_DESCRIBE_STRUCT(SerializableVector3, (), (x, y, z))

struct SerializableQuaternion {
    float x;
    float y;
    float z;
    float w;

    SerializableQuaternion(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
    SerializableQuaternion(Quaternion q = {}) : SerializableQuaternion(q.x, q.y, q.z, q.w) {}
    operator Quaternion() const { return ToQuaternion(); }

    // Quaternion takes w first, while the record and its text keep w last. Passing the four in
    // field order would still compile but give a different rotation.
    Quaternion ToQuaternion() const { return {w, x, y, z}; }
    std::string ToString() const { return fmt::format("[{0}, {1}, {2}, {3}]", x, y, z, w); }
};
BOOST_DESCRIBE_STRUCT(SerializableQuaternion, (), (x, y, z, w))

} // namespace VantorelTools
