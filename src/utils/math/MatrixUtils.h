/*
 * Reads the position from the fourth column of the matrix, and the rotation and scale from the
 * first three, which are the object's axes.
 */
#pragma once

#include "engine/base/Math.h"
#include "utils/Framework.h"

/// Takes a placement matrix apart.
namespace VantorelTools::MatrixUtils {

inline Vector3 ExtractPosition(const Matrix4& matrix) {
    return matrix[3];
}

inline Quaternion ExtractRotation(const Matrix4& matrix) {
    return Math::LookRotation(matrix[2], matrix[1]);
}

// Lengths are never negative, so mirroring does not show in the scale.
inline Vector3 ExtractScale(const Matrix4& matrix) {
    return {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
}

} // namespace VantorelTools::MatrixUtils
