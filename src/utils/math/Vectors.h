/*
 * Declares small helpers on the engine's vector, quaternion and colour types: sanity checks,
 * clamps, component picks and replacements, and rotations. Arguments are taken by value, so the
 * caller's vector stays as it was and only the returned one carries the change.
 */
#pragma once

#include "engine/base/Math.h"
#include "utils/math/Numbers.h"

namespace VantorelTools::Utils {

bool IsSane(Vector2 v);
bool IsSane(Vector3 v);
bool IsSane(Quaternion v);

Vector2 Clamp(Vector2 v, Vector2 min, Vector2 max);
Vector3 Clamp(Vector3 v, Vector3 min, Vector3 max);
Vector3 RemoveSmallComponents(Vector3 v, float eps);

Vector2 XZ(Vector3 v);
Vector2 XY(Vector3 v);
Vector2 YZ(Vector3 v);
Vector3 ToXZ(Vector2 v);

// Copies with one component replaced.
Vector2 XTo(Vector2 v, float value);
Vector3 XTo(Vector3 v, float value);
Vector2 YTo(Vector2 v, float value);
Vector3 YTo(Vector3 v, float value);
// Widens to three dimensions, unlike the Vector2 overloads of XTo and YTo.
Vector3 ZTo(Vector2 v, float z);
Vector3 ZTo(Vector3 v, float z);
Vector3 XTo0(Vector3 v);
Vector3 YTo0(Vector3 v);
Vector3 ZTo0(Vector3 v);
Color AlphaTo(Color col, float a);

/// Counter-clockwise.
Vector2 Rotate90(Vector2 v);
Vector2 Rotate(Vector2 v, float degrees);
Vector3 Rotate(Vector3 v, Quaternion rotation);

/// Not normalised.
Vector3 GetPerpendicular(Vector3 dir);

} // namespace VantorelTools::Utils
