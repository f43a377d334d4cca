/*
 * Projects points onto lines and measures squared distances, which spares a square root. The line
 * functions share GetProjectionBarycentric, which expresses the projection as a fraction of the
 * way between two points.
 */
#include "utils/math/GeometryUtils.h"

#include "utils/math/Numbers.h"

namespace VantorelTools::GeometryUtils {

float GetProjectionBarycentric(Vector3 pt, Vector3 linePt1, Vector3 linePt2) {
    const Vector3 line = linePt2 - linePt1;
    // The two points must differ, since the divisor is the squared length between them. From (0,
    // 0, 0) to (4, 0, 0), the point (1, 3, 0) gives 4 / 16 = 0.25.
    return glm::dot(pt - linePt1, line) / glm::dot(line, line);
}

float CalcDistSqrToLine(Vector3 pt, Vector3 linePt1, Vector3 linePt2) {
    const Vector3 offset = pt - glm::mix(linePt1, linePt2, GetProjectionBarycentric(pt, linePt1, linePt2));
    return glm::dot(offset, offset);
}

float CalcDistSqrToSegment(Vector3 pt, Vector3 segmPt1, Vector3 segmPt2) {
    // A segment of zero length would divide 0 by 0, so its first point is used instead.
    const float t = segmPt1 == segmPt2 ? 0 : GetProjectionBarycentric(pt, segmPt1, segmPt2);
    const Vector3 offset = pt - Math::Lerp(segmPt1, segmPt2, t);
    return glm::dot(offset, offset);
}

Vector3 Project(Vector3 vector, Vector3 projectOn) {
    return projectOn * GetProjectionBarycentric(vector, {}, projectOn);
}

Vector2 GetClosestPtFromPtToSquare(Vector2 pt, Vector2 squareCenter, Vector2 squareSize) {
    const Vector2 offset = pt - squareCenter;
    // Each ratio is the scale at which the offset meets that pair of sides. A zero offset on an
    // axis gives no finite ratio and is skipped below. For size (4, 2) around the origin, the
    // point (4, 1) has ratios 0.5 and 1 and becomes (2, 0.5).
    const Vector2 ratios = squareSize / 2.0f / glm::abs(offset);
    float factor = 1;
    for (const float ratio : {ratios.x, ratios.y}) {
        if (Utils::IsSane(ratio))
            factor = std::min(factor, ratio);
    }
    return squareCenter + offset * factor;
}

} // namespace VantorelTools::GeometryUtils
