/*
 * Builds the lawn, plants and props as low-poly meshes, each function with a builder of its own.
 * Parts with a tint of 0 keep their painted colour, while the others take on the material's. The
 * feet of trees, bushes and lamp posts start slightly below the ground so that no gap shows there.
 */
#include "scenes/world/art/SceneryMeshes.h"

#include "scenes/world/art/Colors.h"

namespace Tarquen::SceneryArt {

using namespace WorldColors;

namespace {

const Paint Bark{.color = Color::Hex(0xA9714B), .tint = 0};
const Paint Leaves{White, Color::Hex(0xC2D2D4)};

/// A faceted ball without the underside, which no camera sees.
void AddCrown(MeshBuilder& mesh, Vector3 centre, float radius, float turn) {
    // The profile starts at radius 0.55 instead of 0, which is what leaves the bottom open.
    mesh.With(Leaves).At(centre, {0, turn, 0}, Vector3(radius));
    mesh.Lathe({{0.55f, -0.75f}, {1, -0.15f}, {0.8f, 0.55f}, {0, 0.95f}}, 6, Shading::Faceted);
}

} // namespace

std::shared_ptr<const Mesh> Lawn() {
    constexpr float Stripe = 2;
    constexpr float Half = LawnSide / 2;
    MeshBuilder mesh;
    // LawnSide has to be a multiple of 2, or the last stripe would run past the edge.
    for (int stripe = 0; stripe < LawnSide / Stripe; ++stripe) {
        const float x = Stripe * static_cast<float>(stripe);
        mesh.With({stripe % 2 ? White : Color::Hex(0xEEF5EE)});
        mesh.Floor({x, 0}, {x + Stripe, Half}).Floor({x, Half}, {x + Stripe, LawnSide});
    }
    return mesh.Build();
}

std::shared_ptr<const Mesh> RoundTree() {
    MeshBuilder mesh;
    mesh.With(Bark).At({0, -0.1f, 0}).Cone(0.22f, 2.4f, 4, Shading::Smooth);
    // The crown spans heights of about 1.06 to 2.85, so the trunk's tip at 2.3 is hidden in it.
    AddCrown(mesh, {0, 1.85f, 0}, 1.05f, 0);
    return mesh.Build();
}

std::shared_ptr<const Mesh> Pine() {
    MeshBuilder mesh;
    mesh.With(Bark).At({0, -0.1f, 0}).Cone(0.2f, 1.8f, 4, Shading::Smooth);
    mesh.With(Leaves).At({0, 0.6f, 0}).Cone(1.05f, 1.6f, 6);
    // Turned by half a facet, 30 of 60 degrees, so that the corners of the tiers alternate.
    mesh.At({0, 1.35f, 0}, {0, 30, 0}).Cone(0.82f, 1.4f, 6);
    mesh.At({0, 2.1f, 0}).Cone(0.56f, 1.2f, 6);
    return mesh.Build();
}

std::shared_ptr<const Mesh> TreeShadow() {
    const Color shadow = Ink.WithAlpha(0.15f);
    // Lifted 0.06 to keep it from flickering against the ground. The sideways offset is part of
    // the mesh, so turning the object moves the shadow around the trunk.
    return MeshBuilder().At({0.3f, 0.06f, 0.35f}).Ring(0, 1, 8, shadow, shadow).Build();
}

std::shared_ptr<const Mesh> Bush() {
    MeshBuilder mesh;
    const std::vector<Vector2> dome{{1, 0}, {0.85f, 0.7f}, {0, 1.15f}};
    mesh.With(Leaves).At({0, -0.05f, 0}, {}, Vector3(0.48f)).Lathe(dome, 6, Shading::Faceted);
    mesh.At({0.45f, -0.05f, 0.2f}, {0, 20, 0}, Vector3(0.33f)).Lathe(dome, 5, Shading::Faceted);
    return mesh.Build();
}

std::shared_ptr<const Mesh> Flowers() {
    MeshBuilder mesh;
    for (const Vector3& place : {Vector3(0, 0.16f, 0), {0.36f, 0.1f, 0.2f}, {-0.14f, 0.12f, 0.38f}}) {
        mesh.With({.color = White, .glow = 0.35f}).At(place).Cone(0.13f, 0.02f, 5, Shading::Smooth);
        // The petals' cone is 0.02 high, so the centre, raised by as much, sits on its tip.
        mesh.With({.color = Color::Hex(0xFFB020), .tint = 0, .glow = 0.7f})
            .At(place + 0.02f * Axis::Up)
            .Cone(0.06f, 0.04f, 3, Shading::Smooth);
    }
    return mesh.Build();
}

std::shared_ptr<const Mesh> Toadstools() {
    MeshBuilder mesh;
    for (const auto& [place, size] : {std::pair{Vector3(), 1.0f}, {{0.3f, 0, 0.2f}, 0.65f}}) {
        mesh.At(place, {}, Vector3(size))
            .With({.color = Road, .tint = 0})
            .Cone(0.09f, 0.36f, 4, Shading::Smooth);
        // The stalk's placement still holds, so the cap shrinks with it.
        mesh.With({Color::Hex(0xF5503C)}).Lathe({{0.24f, 0.2f}, {0.16f, 0.34f}, {0, 0.4f}}, 6);
    }
    return mesh.Build();
}

std::shared_ptr<const Mesh> LampPost() {
    MeshBuilder mesh;
    mesh.With({.color = White, .tint = 0}).Lathe({{0.075f, -0.1f}, {0.05f, 2.2f}}, 5);
    mesh.With({.color = Color::Hex(0xFFF3B8), .below = Gold, .tint = 0, .glow = 1})
        .At({0, 2.3f, 0})
        .Sphere(0.19f, 7);
    const Vector3 top(0, 2.05f, 0);
    const Vector3 bottom(0, 1.5f, 0);
    const Vector3 tip(0.3f, 1.72f, 0.85f);
    // The pennant is drawn once in each order of its corners so that it shows from both sides. The
    // placement is cleared first because the lamp's is still set.
    mesh.With({.color = White, .glow = 0.5f}).At({}).Polygon({top, tip, bottom}).Polygon({top, bottom, tip});
    return mesh.Build();
}

} // namespace Tarquen::SceneryArt
