#pragma once

#include "engine/render/Mesh.h"

#include <optional>
#include <span>

namespace Engine {

/// What a shape of a MeshBuilder is coloured with; see MeshVertex for `tint` and `glow`.
struct Paint {
    Color color;
    /// When given, the shape fades to this towards its lowest point.
    std::optional<Color> below;
    float tint = 1;
    float glow = 0;
};

enum class Shading { Smooth, Faceted };

/// Puts a mesh together from simple shapes. Paint, placement and bone hold for the shapes that follow:
///
///     builder.With({brown}).At({0, 0, 0}).Cylinder(0.1f, 1, 5);
///     builder.With({green}).At({0, 1.5f, 0}).Sphere(0.7f, 8);
class MeshBuilder {
public:
    /// A corner of a polygon with a colour of its own.
    struct Corner {
        Vector3 position;
        Color color;
    };

    MeshBuilder& With(const Paint& paint);
    MeshBuilder& At(Vector3 position, Vector3 eulerDegrees = {}, Vector3 scale = Vector3(1));
    MeshBuilder& OnBone(int bone);

    /// A flat convex polygon whose corners run clockwise as seen from its front.
    MeshBuilder& Polygon(std::initializer_list<Vector3> corners);
    MeshBuilder& Gradient(std::initializer_list<Corner> corners);

    /// A level rectangle that faces up, from the x and z of two opposite corners.
    MeshBuilder& Floor(Vector2 min, Vector2 max, float height = 0);

    /// A rectangle in the x-y plane that faces -z and shows the part `uv` of a texture.
    MeshBuilder& Picture(const Rect& area, const Rect& uv);

    MeshBuilder& Box(Vector3 min, Vector3 max);

    /// A level ring that faces up and fades from one colour to another; a disc when `innerRadius` is 0.
    MeshBuilder& Ring(float innerRadius, float outerRadius, int sides, Color inner, Color outer);

    /// The surface swept by turning points (radius, height), listed from the bottom up, about the y axis.
    MeshBuilder& Lathe(const std::vector<Vector2>& profile, int sides, Shading shading = Shading::Smooth);
    MeshBuilder& Sphere(float radius, int sides, Shading shading = Shading::Smooth);

    /// These two stand on the origin and have no underside.
    MeshBuilder& Cylinder(float radius, float height, int sides);
    MeshBuilder& Cone(float radius, float height, int sides, Shading shading = Shading::Faceted);

    /// Joins a ball at the origin to one `length` below it, as a limb hangs from its joint.
    MeshBuilder& Capsule(float topRadius, float bottomRadius, float length, int sides);

    /// A copy of another mesh in its own colours.
    MeshBuilder& Append(const Mesh& other);

    std::shared_ptr<const Mesh> Build();

private:
    std::uint32_t nextVertex() const { return static_cast<std::uint32_t>(_mesh.vertices.size()); }
    void AddFace(std::span<const Vector3> corners);
    void AddSmoothLathe(const std::vector<Vector2>& profile, int sides);
    MeshBuilder& PaintAndPlace(std::uint32_t firstVertex);
    MeshBuilder& Place(std::uint32_t firstVertex);

    Mesh _mesh;
    Paint _paint;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1};
    std::uint8_t _bone = 0;
};

} // namespace Engine
