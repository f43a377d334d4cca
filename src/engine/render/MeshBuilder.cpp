/*
 * Appends simple shapes to one growing mesh. Each shape notes the index of its first vertex, adds
 * its corners in local coordinates through AddFace or AddSmoothLathe, and then has everything from
 * that index on coloured and moved by PaintAndPlace. Placement overwrites the positions, so it
 * runs once per shape, and colours that differ by corner are written after painting. Build hands
 * the mesh out and leaves an empty one, while paint, placement and bone stay as they were set.
 */
#include "engine/render/MeshBuilder.h"

#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// A point (radius, height) turned about the y axis by `side` of `sides` steps.
Vector3 Turned(Vector2 point, int side, int sides) {
    // With 8 sides a step is 45 degrees. Faceted surfaces also ask for `side` equal to `sides`,
    // which comes round to the start again.
    const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
    return {point.x * std::cos(angle), point.y, point.x * std::sin(angle)};
}

/// The point of a circle's right half at an angle from -90 degrees, its bottom, to 90, its top.
Vector2 OnArc(float radius, float degrees) {
    // The cosine of 90 degrees is not exactly 0 in floating point. The poles need an exact 0,
    // because the lathes test the radius with `> 0` to leave out collapsed triangles.
    const float across = std::abs(degrees) < 90 ? std::cos(glm::radians(degrees)) : 0;
    return radius * Vector2(across, std::sin(glm::radians(degrees)));
}

} // namespace

MeshBuilder& MeshBuilder::With(const Paint& paint) {
    _paint = paint;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vector3 position, Vector3 eulerDegrees, Vector3 scale) {
    _position = position;
    _rotation = Math::FromEuler(eulerDegrees);
    _scale = scale;
    return *this;
}

MeshBuilder& MeshBuilder::OnBone(int bone) {
    _bone = static_cast<std::uint8_t>(bone);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::initializer_list<Vector3> corners) {
    const std::uint32_t first = nextVertex();
    AddFace(corners);
    return PaintAndPlace(first);
}

MeshBuilder& MeshBuilder::Gradient(std::initializer_list<Corner> corners) {
    std::uint32_t vertex = nextVertex();
    std::vector<Vector3> positions;
    std::ranges::transform(corners, std::back_inserter(positions), &Corner::position);
    AddFace(positions);
    PaintAndPlace(vertex);
    // Relies on AddFace keeping the order of the corners. Tint and glow still come from the
    // current paint.
    for (const Corner& corner : corners)
        _mesh.vertices[vertex++].color = ToBytes(corner.color);
    return *this;
}

MeshBuilder& MeshBuilder::Floor(Vector2 min, Vector2 max, float height) {
    return Polygon(
        {{min.x, height, min.y}, {min.x, height, max.y}, {max.x, height, max.y}, {max.x, height, min.y}});
}

MeshBuilder& MeshBuilder::Picture(const Rect& area, const Rect& uv) {
    std::uint32_t vertex = nextVertex();
    Polygon({{area.min, 0}, {area.min.x, area.max.y, 0}, {area.max, 0}, {area.max.x, area.min.y, 0}});
    // Listed in the same order as the positions above: bottom left, top left, top right, bottom
    // right.
    for (const Vector2& corner : {uv.min, {uv.min.x, uv.max.y}, uv.max, {uv.max.x, uv.min.y}})
        _mesh.vertices[vertex++].uv = corner;
    return *this;
}

// Faces share no vertices, so each keeps its own flat normal: 24 vertices and 36 indices. `min`
// must not exceed `max` on an axis, or the faces turn inside out.
MeshBuilder& MeshBuilder::Box(Vector3 min, Vector3 max) {
    // Bits 0, 1 and 2 of a corner's number choose `max` for x, y and z.
    constexpr int Faces[6][4] = {{0, 2, 3, 1}, {5, 7, 6, 4}, {4, 6, 2, 0},
                                 {1, 3, 7, 5}, {2, 6, 7, 3}, {4, 0, 1, 5}};
    const auto corner = [&](int bits) {
        return glm::mix(min, max, glm::bvec3(bits & 1, bits & 2, bits & 4));
    };
    const std::uint32_t first = nextVertex();
    for (const auto& face : Faces)
        AddFace(std::array{corner(face[0]), corner(face[1]), corner(face[2]), corner(face[3])});
    return PaintAndPlace(first);
}

MeshBuilder& MeshBuilder::Ring(float innerRadius, float outerRadius, int sides, Color inner, Color outer) {
    const std::uint32_t first = nextVertex();
    // Going from the outer radius to the inner makes the surface face up. The smooth lathe adds
    // `sides` vertices per point, so with 8 sides the first 8 are the outer edge and the next 8
    // the inner.
    Lathe({{outerRadius, 0}, {innerRadius, 0}}, sides);
    for (std::uint32_t vertex = first; vertex < nextVertex(); ++vertex)
        _mesh.vertices[vertex].color = ToBytes(vertex < first + sides ? outer : inner);
    return *this;
}

MeshBuilder& MeshBuilder::Lathe(const std::vector<Vector2>& profile, int sides, Shading shading) {
    const std::uint32_t first = nextVertex();
    if (shading == Shading::Smooth) {
        AddSmoothLathe(profile, sides);
        return PaintAndPlace(first);
    }
    for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
        for (int side = 0; side < sides; ++side) {
            std::vector corners{Turned(profile[row], side, sides), Turned(profile[row + 1], side, sides)};
            // At radius 0 both sides' points coincide, so only one is kept and the quad becomes a
            // triangle. If both ends lie on the axis, two corners remain and AddFace ignores them.
            if (profile[row + 1].x > 0)
                corners.push_back(Turned(profile[row + 1], side + 1, sides));
            if (profile[row].x > 0)
                corners.push_back(Turned(profile[row], side + 1, sides));
            AddFace(corners);
        }
    }
    return PaintAndPlace(first);
}

MeshBuilder& MeshBuilder::Sphere(float radius, int sides, Shading shading) {
    // Eight sides give 5 rows, with points at -90, -54, -18, 18, 54 and 90 degrees.
    const int rows = (sides + 2) / 2;
    std::vector<Vector2> profile;
    for (int row = 0; row <= rows; ++row)
        profile.push_back(OnArc(radius, 180.0f * static_cast<float>(row) / static_cast<float>(rows) - 90));
    return Lathe(profile, sides, shading);
}

MeshBuilder& MeshBuilder::Cylinder(float radius, float height, int sides) {
    // The rim is listed twice so that it stays sharp.
    return Lathe({{radius, 0}, {radius, height}, {radius, height}, {0, height}}, sides);
}

MeshBuilder& MeshBuilder::Cone(float radius, float height, int sides, Shading shading) {
    return Lathe({{radius, 0}, {0, height}}, sides, shading);
}

MeshBuilder& MeshBuilder::Capsule(float topRadius, float bottomRadius, float length, int sides) {
    const int rows = std::max(sides / 4, 1);
    std::vector<Vector2> profile(2 * rows + 2);
    for (int row = 0; row <= rows; ++row) {
        // The extra 0.4 stops each cap short of its equator. Eight sides give 2 rows and angles of
        // 90, 52.5 and 15 degrees; the wall then joins the two rings at 15.
        const float degrees = 90 - 90 * static_cast<float>(row) / (static_cast<float>(rows) + 0.4f);
        profile[row] = OnArc(bottomRadius, -degrees) - Vector2(0, length);
        // The profile is filled from both ends towards the middle, which keeps it listed from the
        // bottom up.
        profile[profile.size() - 1 - row] = OnArc(topRadius, degrees);
    }
    return Lathe(profile, sides);
}

MeshBuilder& MeshBuilder::Append(const Mesh& other) {
    const std::uint32_t first = nextVertex();
    _mesh.vertices.insert(_mesh.vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        _mesh.indices.push_back(first + index);
    // Without painting, the copied colours, tint and glow survive, but the current bone replaces
    // the one each vertex had.
    return Place(first);
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    _mesh.Commit();
    return std::make_shared<Mesh>(std::exchange(_mesh, Mesh()));
}

void MeshBuilder::AddFace(std::span<const Vector3> corners) {
    if (corners.size() < 3)
        return;
    const std::uint32_t first = nextVertex();
    // Left unnormalised, as Place does that. It comes from the first three corners alone, so the
    // others must lie in their plane.
    const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    for (const Vector3& corner : corners)
        _mesh.vertices.push_back({corner, normal});
    // A fan around the first corner: four corners give 0 1 2 and 0 2 3. This covers the face
    // correctly only if it is convex.
    for (std::uint32_t last = first + 2; last < nextVertex(); ++last)
        _mesh.indices.insert(_mesh.indices.end(), {first, last - 1, last});
}

void MeshBuilder::AddSmoothLathe(const std::vector<Vector2>& profile, int sides) {
    // Normalising a zero step would give NaN; a zero step simply adds nothing to the tangent.
    const auto direction = [](Vector2 step) { return step == Vector2() ? step : glm::normalize(step); };
    const std::uint32_t columns = sides;
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const Vector2& point = profile[row];
        const Vector2& previous = profile[row > 0 ? row - 1 : row];
        const Vector2& next = profile[std::min(row + 1, profile.size() - 1)];
        // The sum of the two unit steps makes the normal lean equally to both neighbours. Where a
        // point is doubled, one step is zero: a cylinder's first rim point faces outwards and its
        // second faces up.
        const Vector2 tangent = direction(point - previous) + direction(next - point);
        const std::uint32_t upper = nextVertex();
        for (int side = 0; side < sides; ++side)
            _mesh.vertices.push_back(
                {Turned(point, side, sides), Turned({tangent.y, -tangent.x}, side, sides)});
        // True for the first row and for a doubled point, neither of which has a band below it to
        // fill.
        if (point == previous)
            continue;

        // Every row adds exactly `sides` vertices, even at radius 0, so the previous ring starts
        // this far back.
        const std::uint32_t lower = upper - columns;
        for (std::uint32_t left = 0; left < columns; ++left) {
            // The last column wraps to vertex 0 of the ring, so the surface closes without a seam.
            const std::uint32_t right = (left + 1) % columns;
            if (point.x > 0)
                _mesh.indices.insert(_mesh.indices.end(), {lower + left, upper + left, upper + right});
            if (previous.x > 0)
                _mesh.indices.insert(_mesh.indices.end(), {lower + left, upper + right, lower + right});
        }
    }
}

MeshBuilder& MeshBuilder::PaintAndPlace(std::uint32_t firstVertex) {
    const std::span shape = std::span(_mesh.vertices).subspan(firstVertex);
    // A face with too few corners adds no vertices, and minmax needs at least one.
    if (shape.empty())
        return *this;
    const auto height = [](const MeshVertex& vertex) { return vertex.position.y; };
    const auto [bottom, top] = std::ranges::minmax(shape | std::views::transform(height));
    for (MeshVertex& vertex : shape) {
        // Heights are taken before placement, so the fade follows the shape's own y axis even when
        // it is rotated. From 0 to 2, a vertex at 0.5 is a quarter of the way from `below` to
        // `color`; a flat shape takes `color`.
        const float level = top > bottom ? (height(vertex) - bottom) / (top - bottom) : 1;
        vertex.color = ToBytes(Math::Lerp(_paint.below.value_or(_paint.color), _paint.color, level));
        vertex.tint = static_cast<std::uint8_t>(Math::Clamp01(_paint.tint) * 255);
        vertex.glow = static_cast<std::uint8_t>(Math::Clamp01(_paint.glow) * 255);
    }
    return Place(firstVertex);
}

MeshBuilder& MeshBuilder::Place(std::uint32_t firstVertex) {
    for (MeshVertex& vertex : std::span(_mesh.vertices).subspan(firstVertex)) {
        // Dividing by the scale keeps normals perpendicular when it is uneven: doubling x turns
        // the direction (1, 1, 0) into (0.5, 1, 0). No component of the scale may be 0.
        const Vector3 normal = _rotation * (vertex.normal / _scale);
        vertex.position = _position + _rotation * (vertex.position * _scale);
        // Corners in one line give a zero normal, which normalising would turn into NaN.
        vertex.normal = normal == Vector3() ? Axis::Up : glm::normalize(normal);
        vertex.bone = _bone;
    }
    return *this;
}

} // namespace Engine
