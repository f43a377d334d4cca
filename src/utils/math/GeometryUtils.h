#pragma once

#include "engine/base/Math.h"
#include "utils/Framework.h"

namespace VantorelTools::GeometryUtils {

/// Where the point projects on the line: 0 at `linePt1`, 1 at `linePt2`.
float GetProjectionBarycentric(Vector3 pt, Vector3 linePt1, Vector3 linePt2);

float CalcDistSqrToLine(Vector3 pt, Vector3 linePt1, Vector3 linePt2);
float CalcDistSqrToSegment(Vector3 pt, Vector3 segmPt1, Vector3 segmPt2);
Vector3 Project(Vector3 vector, Vector3 projectOn);

/// The point itself when inside; otherwise where the line from the centre to it leaves the rectangle.
Vector2 GetClosestPtFromPtToSquare(Vector2 pt, Vector2 squareCenter, Vector2 squareSize);

} // namespace VantorelTools::GeometryUtils
