/*
 * Keeps the lines and gizmos asked for during a frame and turns them into queued meshes. Both draw
 * functions and both getters go through CurrentMarks, whose first call in a frame discards what
 * has run out, so no separate clean-up call is needed. Submit gathers lines and wire cubes into
 * one line mesh that it refills each time, and queues solid gizmos as scaled copies of two unit
 * shapes.
 */
#include "engine/render/DebugDraw.h"

#include "engine/app/Time.h"
#include "engine/base/Static.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshQueue.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::DebugDraw {

namespace {

struct Marks {
    std::vector<Line> lines;
    std::vector<Gizmo> gizmos;
    int frame = 0;
};

struct Art {
    Material material{.name = "Debug marks", .lit = false, .transparent = true};
    std::shared_ptr<Mesh> lines = std::make_shared<Mesh>();
    // Both solids are one unit across, so that a gizmo's size serves directly as its scale.
    std::shared_ptr<const Mesh> sphere = MeshBuilder().Sphere(0.5f, 12).Build();
    std::shared_ptr<const Mesh> cube = MeshBuilder().Box(Vector3(-0.5f), Vector3(0.5f)).Build();
};

Static<Art> art;

Marks& CurrentMarks() {
    static Static<Marks> marks;
    if (std::exchange(marks->frame, Time::frameCount()) != Time::frameCount()) {
        // A line of duration 0 has `until` equal to the time of its call, so `<=` drops it in the
        // next frame even while the scaled time stands still.
        std::erase_if(marks->lines, [](const Line& line) { return line.until <= Time::time(); });
        marks->gizmos.clear();
    }
    return marks;
}

void AddSegment(Mesh& mesh, Vector3 from, Vector3 to, Color color) {
    for (const Vector3& end : {from, to}) {
        mesh.indices.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
        mesh.vertices.push_back({.position = end, .color = ToBytes(color)});
    }
}

void AddCubeEdges(Mesh& mesh, const Matrix4& placement, Color color) {
    const auto corner = [&](int bits) -> Vector3 {
        return placement * Vector4(Vector3(glm::bvec3(bits & 1, bits & 2, bits & 4)) - 0.5f, 1);
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the corner that lacks the bit gives each of the 12 edges once
            // instead of twice.
            if (!(bits & axis))
                AddSegment(mesh, corner(bits), corner(bits | axis), color);
        }
    }
}

} // namespace

void DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    CurrentMarks().lines.push_back({from, to, color, Time::time() + duration});
}

void DrawGizmo(const Gizmo& gizmo) {
    CurrentMarks().gizmos.push_back(gizmo);
}

const std::vector<Line>& lines() {
    return CurrentMarks().lines;
}

const std::vector<Gizmo>& gizmos() {
    return CurrentMarks().gizmos;
}

void Submit(MeshQueue& queue) {
    if (lines().empty() && gizmos().empty())
        return;
    Mesh& wires = *art->lines;
    wires.topology = Mesh::Topology::Lines;
    wires.vertices.clear();
    wires.indices.clear();
    // The highest order puts the marks, whose material is transparent, after transparent surfaces
    // of any lower order.
    queue.SetSorting(std::numeric_limits<int>::max(), {});
    for (const Line& line : lines())
        AddSegment(wires, line.from, line.to, line.color);
    for (const Gizmo& gizmo : gizmos()) {
        const Matrix4 placement = glm::scale(
            glm::translate(Matrix4(1), gizmo.position) * glm::mat4_cast(gizmo.rotation), gizmo.size);
        if (gizmo.shape == Gizmo::Shape::WireCube)
            AddCubeEdges(wires, placement, gizmo.color);
        else
            queue.Add(gizmo.shape == Gizmo::Shape::Sphere ? *art->sphere : *art->cube, art->material,
                      placement, gizmo.color);
    }
    // Must follow the last segment, since the raised version is what makes the renderer upload the
    // new lines.
    wires.Commit();
    queue.Add(wires, art->material, Matrix4(1));
}

} // namespace Engine::DebugDraw
