#pragma once

#include "engine/base/Math.h"

namespace Engine {

class MeshQueue;

/// Marks in the world for a developer's eyes, drawn by the main camera. Each shows in the frame of its call.
namespace DebugDraw {

struct Line {
    Vector3 from;
    Vector3 to;
    Color color;
    /// The scaled time until which it stays after its own frame.
    float until = 0;
};

struct Gizmo {
    enum class Shape { Sphere, Cube, WireCube };

    Shape shape = Shape::Cube;
    Vector3 position;
    Quaternion rotation;
    /// Along the shape's own axes; a sphere's is its diameter.
    Vector3 size;
    Color color;
};

void DrawLine(Vector3 from, Vector3 to, Color color, float duration = 0);
void DrawGizmo(const Gizmo& gizmo);

/// What is showing now.
const std::vector<Line>& lines();
const std::vector<Gizmo>& gizmos();

/// For the main camera.
void Submit(MeshQueue& queue);

} // namespace DebugDraw
} // namespace Engine
