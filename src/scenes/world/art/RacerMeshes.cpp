/*
 * Models the racer as two meshes over one skeleton, the body and the gear worn on it, and adds the
 * loose foam, shadow, aura and star. The helpers draw into a builder that remembers its bone,
 * paint and placement until they are set again, so many pieces rely on what was set before them
 * and the order of calls matters. Points on the figure are relative to the joint of the chosen
 * bone. Only the body takes a level of detail.
 */
#include "scenes/world/art/RacerMeshes.h"

#include "scenes/world/art/Colors.h"

namespace Tarquen::RacerArt {

using namespace WorldColors;

namespace {

constexpr float HeadRadius = 0.39f;
const Vector3 HeadShape{1.04f, 0.94f, 1};
constexpr float HeadCentre = 0.33f;
// The 0.94 is the y of HeadShape and has to change with it. The top comes to about 0.697 above the
// head's joint.
constexpr float HeadTop = HeadCentre + HeadRadius * 0.94f;
constexpr float ThighLength = 0.3f;
constexpr float ShinLength = 0.3f;
constexpr float Sides[] = {-1, 1};

/// In the colour of the skin's material.
Paint Skin(float shade = 0) {
    return {Shaded(White, shade), Shaded(White, shade + 0.07f)};
}

/// In its own colour, whatever the skin.
Paint Own(Color color) {
    return {.color = color, .below = Shaded(color, 0.15f), .tint = 0};
}

/// Places the builder on the face, with y pointing out of it and z downwards.
MeshBuilder& OnFace(MeshBuilder& mesh, Color color, Vector2 degrees, float lift, Vector2 size) {
    // A positive y looks up, hence the minus in the turn about x. Multiplying by HeadShape keeps
    // the piece on the surface of the flattened head rather than on that of a plain ball.
    const Vector3 outwards = Math::FromEuler({-degrees.y, degrees.x, 0}) * Axis::Forward;
    const Vector3 place = Vector3(0, HeadCentre, 0) + outwards * HeadShape * (HeadRadius + lift);
    return mesh.With({.color = color, .tint = 0, .glow = 0.7f})
        .At(place, {90 - degrees.y, degrees.x, 0}, {size.x, 1, size.y});
}

void AddHead(MeshBuilder& mesh, int detail) {
    mesh.OnBone(Head).With(Skin()).At({0, HeadCentre, 0}, {}, HeadShape).Sphere(HeadRadius, 13 * detail);
    const auto dome = [&](Color color, Vector2 degrees, float lift, Vector2 size, int sides) {
        OnFace(mesh, color, degrees, lift, size).Cone(1, 0.02f, sides * detail, Shading::Smooth);
    };
    // Each layer is lifted further out than the one before, from -0.008 to 0.014, so that the
    // white doesn't cover the pupil nor the pupil the glint. The glint's 3 degrees are not
    // mirrored: it lies on the same side of both pupils, as from one light.
    for (const float side : Sides) {
        dome(White, {side * 21, -2}, -0.008f, {0.092f, 0.112f}, 8);
        dome(Ink, {side * 19.5f, -3}, 0.003f, {0.066f, 0.086f}, 8);
        dome(White, {side * 19.5f - 3, 2}, 0.014f, {0.024f, 0.026f}, 3);
    }
    // The outline of the smile is not convex, so it is built from three convex pieces with shared
    // edges. As z points down here, the corners at -0.1 are the highest points.
    OnFace(mesh, Ink, {0, -24}, 0.003f, {0.1f, 0.085f});
    mesh.Polygon({{1, 0, -0.1f}, {0.5f, 0, 0.04f}, {0.55f, 0, 0.75f}, {0.88f, 0, 0.38f}});
    mesh.Polygon({{0.5f, 0, 0.04f},
                  {-0.5f, 0, 0.04f},
                  {-0.55f, 0, 0.75f},
                  {-0.2f, 0, 0.92f},
                  {0.2f, 0, 0.92f},
                  {0.55f, 0, 0.75f}});
    mesh.Polygon({{-0.5f, 0, 0.04f}, {-1, 0, -0.1f}, {-0.88f, 0, 0.38f}, {-0.55f, 0, 0.75f}});
}

void AddBand(MeshBuilder& mesh, Color color) {
    mesh.With(Own(color)).At({0, HeadCentre + 0.13f, 0}, {-10, 0, 0}, {1.04f, 1, 1});
    mesh.Lathe({{0.39f, 0}, {0.375f, 0.07f}, {0.32f, 0.13f}}, 14);
}

// Moves the builder to the hips and leaves it there, so call it after everything on the head. A
// capsule hangs down from its origin, and the 125 degrees turn it to point back and up.
void AddTail(MeshBuilder& mesh, const Paint& paint, float thickness, float length) {
    mesh.OnBone(Hips)
        .With(paint)
        .At({0, 0.02f, -0.25f}, {125, 0, 0})
        .Capsule(thickness, thickness, length, 6);
}

void AddHeadgear(MeshBuilder& mesh, Headgear headgear) {
    mesh.OnBone(Head);
    switch (headgear) {
    case Headgear::Sweatband:
        AddBand(mesh, White);
        for (const float lean : {-50.0f, -15.0f, 20.0f})
            mesh.With(Skin(0.2f))
                .At({0, HeadTop - 0.1f, lean / 330}, {lean, 0, 0})
                .Cone(0.12f, 0.3f, 6, Shading::Smooth);
        break;
    case Headgear::BunnyEars:
        for (const float side : Sides) {
            mesh.With(Skin())
                .At({side * 0.2f, HeadTop + 0.2f, 0}, {0, 0, side * -12}, {1, 2.9f, 0.6f})
                .Sphere(0.115f, 7);
            // The inner ear reaches 0.08 forwards and the outer one 0.069, so the inner shows at
            // the front.
            mesh.With(Own(Player))
                .At({side * 0.2f, HeadTop + 0.22f, 0.05f}, {0, 0, side * -12}, {1, 3.3f, 0.5f})
                .Sphere(0.06f, 5);
        }
        AddTail(mesh, Own(White), 0.12f, 0.02f);
        break;
    case Headgear::CatEars:
        for (const float side : Sides)
            mesh.With(Skin(0.2f))
                .At({side * 0.21f, HeadTop - 0.14f, 0}, {0, 0, side * -25}, {1, 1, 0.6f})
                .Cone(0.18f, 0.34f, 6, Shading::Smooth);
        AddTail(mesh, Skin(0.2f), 0.06f, 0.5f);
        break;
    case Headgear::FrogEyes:
        for (const float side : Sides) {
            mesh.With(Skin()).At({side * 0.22f, HeadTop - 0.02f, 0.04f}).Sphere(0.16f, 7);
            mesh.With(Own(Gold)).At({side * 0.22f, HeadTop, 0.14f}).Sphere(0.08f, 5);
        }
        break;
    case Headgear::Antenna:
        mesh.With(Own(Ink)).At({0, HeadTop - 0.03f, 0}).Cylinder(0.03f, 0.28f, 4);
        mesh.With({.color = Player, .tint = 0, .glow = 1}).At({0, HeadTop + 0.3f, 0}).Sphere(0.09f, 6);
        for (const float side : Sides)
            mesh.With(Own(White))
                .At({side * 0.34f, HeadCentre, 0}, {0, 0, side * -90})
                .Cylinder(0.15f, 0.13f, 8);
        break;
    case Headgear::HornedHelmet:
        mesh.With(Own(Color::Hex(0xB9C4DC))).At({0, HeadCentre + 0.12f, 0}, {-10, 0, 0});
        mesh.Lathe({{0.42f, 0}, {0.35f, 0.16f}, {0.2f, 0.28f}, {0, 0.32f}}, 12);
        for (const float side : Sides)
            mesh.With(Own(White))
                .At({side * 0.3f, HeadTop - 0.14f, 0}, {0, 0, side * -42})
                .Cone(0.11f, 0.42f, 6, Shading::Smooth);
        break;
    case Headgear::WizardHat:
        mesh.With(Skin(0.4f)).At({0, HeadTop - 0.17f, -0.03f}, {-14, 0, 0});
        mesh.Lathe({{0.3f, -0.02f}, {0.56f, 0}, {0.56f, 0}, {0.31f, 0.07f}, {0.15f, 0.36f}, {0, 0.68f}}, 12);
        // Shares the hat's placement and tilt. At height 0.17 the hat's radius is about 0.255 and
        // the band's 0.275, so the band stays outside.
        mesh.With(Own(Gold)).Lathe({{0.335f, 0.06f}, {0.275f, 0.17f}}, 12);
        break;
    case Headgear::NinjaBand:
        AddBand(mesh, Color::Hex(0xFF4545));
        // The streamers take the colour that AddBand left in the builder.
        for (const float side : Sides)
            mesh.At({0, HeadCentre + 0.13f, -0.38f}, {60, side * 25, 0}, {1, 1, 0.4f})
                .Capsule(0.04f, 0.09f, 0.36f, 4);
        break;
    case Headgear::Crown:
        mesh.With(Own(Color::Hex(0xE23D5A))).At({0, HeadTop - 0.02f, 0}).Sphere(0.21f, 6);
        mesh.With(Own(Color::Hex(0xFFF1A8)))
            .At({0, HeadTop - 0.11f, 0})
            .Lathe({{0.26f, 0}, {0.29f, 0.16f}, {0.2f, 0.16f}}, 10);
        for (float angle = 0; angle < 360; angle += 72)
            mesh.At(Math::FromEuler({0, angle, 0}) * Vector3(0, HeadTop + 0.04f, 0.22f), {12, angle, 0})
                .Cone(0.09f, 0.22f, 4);
        break;
    }
}

void AddFootwear(MeshBuilder& mesh, Outfit outfit) {
    // The hips rest 0.74 up, and thigh and shin take 0.6 of that, so 0.14 remains below the ankle.
    // The springs end exactly there and the other soles within about 0.01 of it.
    const float ankle = -ShinLength;
    switch (outfit) {
    case Outfit::Trainers:
        mesh.With(Own(White)).At({0, ankle - 0.05f, 0.06f}, {}, {1, 0.75f, 1.5f}).Sphere(0.135f, 6);
        break;
    case Outfit::Springs:
        mesh.With(Own(Wall)).At({0, ankle - 0.14f, 0.03f}, {}, {1, 1, 1.2f});
        mesh.Lathe({{0, 0}, {0.16f, 0}, {0.08f, 0.07f}, {0.16f, 0.14f}, {0.11f, 0.26f}}, 6, Shading::Faceted);
        break;
    case Outfit::Flippers:
        mesh.With(Own(Water)).At({0, ankle - 0.08f, 0.17f}, {}, {1, 0.36f, 1.9f}).Sphere(0.18f, 6);
        break;
    }
}

/// The back is what the player sees most of.
void AddBackpiece(MeshBuilder& mesh, Outfit outfit) {
    switch (outfit) {
    case Outfit::Trainers:
        mesh.With(Own(White)).At({0, 0.28f, -0.225f}, {-84, 0, 0}).Cylinder(0.15f, 0.03f, 10);
        // The star is first shrunk to a quarter, 0.125 from centre to tip, to fit the disc's
        // radius of 0.15. The disc faces along its y and the star along its z, so tilts of -84 and
        // 6 make them parallel.
        mesh.With(Skin(0.2f))
            .At({0, 0.285f, -0.262f}, {6, 0, 0})
            .Append(*MeshBuilder().At({}, {}, Vector3(0.25f)).Append(*Sparkle()).Build());
        break;
    case Outfit::Springs:
        for (const float side : Sides)
            mesh.With(Own(Wall))
                .At({side * 0.27f, 0.42f, -0.27f}, {0, side * 20, side * 32}, {2.3f, 1, 0.35f})
                .Sphere(0.13f, 6);
        break;
    case Outfit::Flippers:
        for (const float side : Sides)
            mesh.With(Own(Gold)).At({side * 0.1f, 0.4f, -0.27f}).Capsule(0.1f, 0.1f, 0.24f, 6);
        break;
    }
}

} // namespace

const std::array<Joint, BoneCount>& Skeleton() {
    // The order must be that of Bone, as the index is the bone. Positions are relative to the
    // parent: at rest the head's joint stands at 0.74 + 0.04 + 0.52 = 1.3.
    static const std::array<Joint, BoneCount> joints{{
        {"Hips", {}, {0, HipHeight, 0}},
        {"Chest", Hips, {0, 0.04f, 0}},
        {"Head", Chest, {0, 0.52f, 0}},
        {"LeftArm", Chest, {-0.29f, 0.42f, 0}},
        {"LeftForearm", LeftArm, {0, -0.25f, 0}},
        {"RightArm", Chest, {0.29f, 0.42f, 0}},
        {"RightForearm", RightArm, {0, -0.25f, 0}},
        {"LeftThigh", Hips, {-0.14f, 0, 0}},
        {"LeftShin", LeftThigh, {0, -ThighLength, 0}},
        {"RightThigh", Hips, {0.14f, 0, 0}},
        {"RightShin", RightThigh, {0, -ThighLength, 0}},
    }};
    return joints;
}

std::shared_ptr<const Mesh> Body(int detail) {
    MeshBuilder mesh;
    AddHead(mesh, detail);
    // Flattens chest and hips from front to back. The scale outlasts the change of bone, so it is
    // cleared before the limbs.
    mesh.At({}, {}, {1, 1, 0.82f});
    mesh.OnBone(Chest).With(Skin()).Lathe({{0.265f, 0}, {0.29f, 0.24f}, {0.26f, 0.44f}, {0.1f, 0.57f}},
                                          10 * detail);
    mesh.OnBone(Hips)
        .With(Skin(0.45f))
        .Lathe({{0, -0.15f}, {0.27f, -0.09f}, {0.305f, 0.1f}, {0.2f, 0.16f}}, 10 * detail);
    mesh.At({});
    // The forearm starts with radius 0.08 where the arm ends with 0.085, and the shin with 0.105
    // where the thigh ends with 0.125, so the rounded ends cover the joints as they bend.
    for (const Bone arm : {LeftArm, RightArm})
        mesh.OnBone(arm).With({White}).Capsule(0.105f, 0.085f, 0.25f, 6 * detail);
    for (const Bone forearm : {LeftForearm, RightForearm})
        mesh.OnBone(forearm).With({White}).Capsule(0.08f, 0.115f, 0.24f, 6 * detail);
    for (const Bone thigh : {LeftThigh, RightThigh})
        mesh.OnBone(thigh).With(Skin(0.42f)).Capsule(0.145f, 0.125f, ThighLength - 0.04f, 6 * detail);
    for (const Bone shin : {LeftShin, RightShin})
        mesh.OnBone(shin).With(Skin(0.1f)).Capsule(0.105f, 0.09f, ShinLength, 6 * detail);
    return mesh.Build();
}

std::shared_ptr<const Mesh> Gear(Headgear headgear, Outfit outfit) {
    MeshBuilder mesh;
    AddHeadgear(mesh, headgear);
    // A tail may have left the builder on the hips, and neither of the helpers called from here on
    // chooses a bone itself.
    AddBackpiece(mesh.OnBone(Chest), outfit);
    for (const Bone shin : {LeftShin, RightShin})
        AddFootwear(mesh.OnBone(shin), outfit);
    return mesh.Build();
}

std::shared_ptr<const Mesh> Splash() {
    MeshBuilder mesh;
    // Clear at the swimmer and whitest at the outer rim. The stretch along z belongs to this
    // placement alone, so the drops stay round.
    mesh.At({}, {}, {1, 1, 1.35f}).Ring(0.5f, 0.78f, 14, White.WithAlpha(0), White.WithAlpha(0.8f));
    for (const Vector3& drop : {Vector3(-0.3f, 0.2f, -0.9f),
                                {0.25f, 0.32f, -1.0f},
                                {0, 0.1f, -1.2f},
                                {0.5f, 0.2f, 0.5f},
                                {-0.55f, 0.26f, 0.4f}})
        mesh.At(drop).Sphere(0.07f, 4);
    return mesh.Build();
}

std::shared_ptr<const Mesh> BlobShadow() {
    const Color shadow = Ink.WithAlpha(0.26f);
    // Both rings have the same colour at 0.34, so the fade begins without a seam.
    return MeshBuilder()
        .Ring(0, 0.34f, 12, shadow, shadow)
        .Ring(0.34f, 0.56f, 12, shadow, shadow.WithAlpha(0))
        .Build();
}

std::shared_ptr<const Mesh> Aura() {
    MeshBuilder mesh;
    // The glow thickens towards the solid band that starts at 0.7, and a last strip only 0.03 wide
    // softens the band's outer edge.
    mesh.Ring(0.4f, 0.7f, 24, Gold.WithAlpha(0), Gold.WithAlpha(0.45f));
    mesh.Ring(0.7f, 0.78f, 24, Gold, Gold).Ring(0.78f, 0.81f, 24, Gold, Gold.WithAlpha(0));
    for (float angle = 0; angle < 360; angle += 120)
        mesh.With({Gold})
            .At({}, {0, angle, 0})
            .Polygon({{-0.13f, 0, 0.76f}, {0, 0, 0.96f}, {0.13f, 0, 0.76f}});
    return mesh.Build();
}

std::shared_ptr<const Mesh> Sparkle() {
    MeshBuilder mesh;
    // Each kite shares its two inner edges with its neighbours a quarter turn away, and the tips
    // at 0.5 give the star its size of 1.
    for (float angle = 0; angle < 360; angle += 90)
        mesh.At({}, {0, 0, angle}).Polygon({{0, 0, 0}, {-0.14f, 0.14f, 0}, {0, 0.5f, 0}, {0.14f, 0.14f, 0}});
    return mesh.Build();
}

} // namespace Tarquen::RacerArt
