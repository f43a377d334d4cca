/*
 * Turns simple shapes into DebugDraw calls. DebugDrawUtils builds its outlines from separate
 * lines, while each GizmosUtils function submits one gizmo, with cubes and thick lines ending in
 * the DrawCube that takes a rotation.
 */
#include "utils/scene/DebugDrawUtils.h"

#include "engine/render/DebugDraw.h"
#include "utils/math/Vectors.h"

#include <array>
#include <numbers>

namespace VantorelTools {

using Shape = DebugDraw::Gizmo::Shape;

// The size reaches to each side of the centre, so every line is twice that long.
void DebugDrawUtils::DrawCross(Vector3 pos, float size, Color col, float duration) {
    for (const Vector3& axis : {Axis::Right, Axis::Up, Axis::Forward})
        DebugDraw::DrawLine(pos + axis * size, pos - axis * size, col, duration);
}

// The up vector only needs to lean the right way, since the box's own vertical is recomputed at
// right angles to the normal. It must not be parallel to the normal, or the cross product has no
// direction.
void DebugDrawUtils::DrawBox(Vector3 pos, Vector2 size, Vector3 normal, Vector3 up, Color col) {
    const Vector3 right = glm::normalize(glm::cross(normal, up));
    const Vector3 x = right * size.x / 2.0f;
    const Vector3 y = glm::normalize(glm::cross(right, normal)) * size.y / 2.0f;
    // The corners go round the box, so neighbours share an edge and the modulo below closes the
    // outline.
    const std::array corners{pos + x + y, pos + x - y, pos - x - y, pos - x + y};
    for (std::size_t i = 0; i < corners.size(); ++i)
        DebugDraw::DrawLine(corners[i], corners[(i + 1) % corners.size()], col);
}

void DebugDrawUtils::DrawCircle(Vector3 pos, Vector3 normal, float radius, Color col, float sectionLength,
                                int minSections, float duraiton) {
    const double circumference = 2 * std::numbers::pi * radius;
    // Sections without a length give no count of their own, and the least count stands.
    const int sections =
        sectionLength > 0
            ? std::max(minSections, Utils::TruncateToInt(std::ceil(circumference / sectionLength)))
            : minSections;
    const Quaternion step = Math::AngleAxis(360 / static_cast<float>(sections), normal);
    Vector3 spoke = radius * glm::normalize(Utils::GetPerpendicular(normal));
    for (int i = 0; i < sections; ++i, spoke = step * spoke)
        DebugDraw::DrawLine(pos + spoke, pos + step * spoke, col, duraiton);
}

void GizmosUtils::DrawSphere(Vector3 pos, float radius, Color col) {
    // The gizmo takes a full size, hence the diameter.
    DebugDraw::DrawGizmo({Shape::Sphere, pos, {}, Vector3(2 * radius), col});
}

void GizmosUtils::DrawCube(Vector3 pos, Vector3 size, Quaternion rotation, Color col, bool wire) {
    DebugDraw::DrawGizmo({wire ? Shape::WireCube : Shape::Cube, pos, rotation, size, col});
}

void GizmosUtils::DrawCube(Vector3 pos, Vector3 size, Color col, bool wire) {
    DrawCube(pos, size, Quaternion(), col, wire);
}

void GizmosUtils::DrawWireCube(Vector3 pos, Vector3 size, Color col) {
    DrawCube(pos, size, col, true);
}

// A cube centred between the points and stretched along its forward axis, which is turned towards
// pt2. From (0,0,0) to (4,0,0) with width 0.1 it measures 0.1 by 0.1 by 4 around (2,0,0).
void GizmosUtils::DrawLine(Vector3 pt1, Vector3 pt2, float width, Color col) {
    DrawCube((pt1 + pt2) / 2.0f, {width, width, glm::distance(pt1, pt2)}, Math::LookRotation(pt2 - pt1), col);
}

} // namespace VantorelTools
