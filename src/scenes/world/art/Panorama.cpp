/*
 * Paints a whole sky into one mesh on a ring of radius 1. One builder runs through all the steps
 * and keeps its last placement and paint, so a step can depend on what the one before left behind.
 * Haze and hills compute their points on the ring directly, while the disc, stars, clouds and
 * peaks are drawn flat on a plane first turned to their direction. The seeded numbers make each
 * sky come out the same every time.
 */
#include "scenes/world/art/Panorama.h"

#include "engine/render/MeshBuilder.h"
#include "scenes/world/art/Scatter.h"

namespace Tarquen {

namespace {

constexpr float BelowHorizon = -0.05f;
constexpr float HazeHeight = 0.27f;

/// Turns the builder so that its x-y plane is the sky in that direction, 0 being along the track.
MeshBuilder& Facing(MeshBuilder& mesh, float degrees, float height = 0) {
    const Vector3 angles(0, 90 + degrees, 0);
    return mesh.At(Math::FromEuler(angles) * Vector3(0, height, 1), angles);
}

Vector3 OnRing(float degrees, float height) {
    return Math::FromEuler({0, 90 + degrees, 0}) * Vector3(0, height, 1);
}

/// A slice of a disc about `centre`, from angle 0 up to `sweep` degrees.
void AddFan(MeshBuilder& mesh, Vector2 centre, float radius, float sweep, Color inner, Color outer) {
    // The sweep should be a multiple of this: 180 gives 9 triangles and 360 gives 18, but 190
    // would be drawn as 200.
    constexpr float Step = 20;
    const auto rim = [&](float degrees) {
        return Vector3(
            centre + radius * Vector2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))), 0);
    };
    for (float degrees = 0; degrees < sweep; degrees += Step)
        mesh.Gradient({{{centre, 0}, inner}, {rim(degrees + Step), outer}, {rim(degrees), outer}});
}

// Sets no placement for its ring points, so it has to run while the builder is still fresh.
void AddHaze(MeshBuilder& mesh, Color haze) {
    constexpr float Step = 15;
    for (float from = 0; from < 360; from += Step) {
        const float to = from + Step;
        const Color clear = haze.WithAlpha(0);
        mesh.Gradient({{OnRing(from, BelowHorizon), haze},
                       {OnRing(from, HazeHeight), clear},
                       {OnRing(to, HazeHeight), clear},
                       {OnRing(to, BelowHorizon), haze}});
    }
}

// Draws three numbers a star from the shared source, so a starry sky also gets other clouds and
// peaks than a plain one.
void AddStars(MeshBuilder& mesh, Scatter& scatter) {
    for (float degrees = 0; degrees < 360; degrees += 1.8f) {
        const float size = scatter.Between(0.0018f, 0.004f);
        Facing(mesh, degrees, scatter.Between(0.07f, 0.36f))
            .With({Color{}.WithAlpha(scatter.Between(0.5f, 1))});
        mesh.Polygon({{-size, 0, 0}, {0, size, 0}, {size, 0, 0}, {0, -size, 0}});
    }
}

void AddClouds(MeshBuilder& mesh, Scatter& scatter, Color color) {
    bool high = false;
    // The widest cloud spans about 7.5 degrees and the steps are at least 17. Stopping at 330
    // leaves at least 9 degrees before the first cloud, whose -21 is the same as 339.
    for (float degrees = -21; degrees < 330; degrees += scatter.Between(17, 26)) {
        const float size = scatter.Between(0.022f, 0.034f);
        high = !high;
        Facing(mesh, degrees, high ? scatter.Between(0.15f, 0.2f) : scatter.Between(0.09f, 0.12f));
        for (const Vector2& puff : {Vector2(-1.25f, 0.6f), {-0.3f, 1.05f}, {0.75f, 0.78f}, {1.55f, 0.42f}})
            AddFan(mesh, {puff.x * size, 0}, puff.y * size, 180, color, color);
    }
}

void AddPeaks(MeshBuilder& mesh, Scatter& scatter, const SkyColors& colors) {
    for (float degrees = 0; degrees < 360; degrees += scatter.Between(6, 11)) {
        const Vector3 top(0, scatter.Between(0.055f, 0.115f), 0);
        // A top at 0.1 gives feet 0.1875 to each side. Even the lowest peak reaches 0.13, and
        // neighbours are at most 11 degrees or about 0.19 apart, so their feet overlap.
        const float reach = (top.y - BelowHorizon) * 1.25f;
        const Vector3 ridge(-0.2f * reach, BelowHorizon, 0);
        Facing(mesh, degrees);
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 foot(side * reach, BelowHorizon, 0);
            const Color rock = side < 0 ? colors.peaks : Math::Lerp(colors.peaks, colors.haze, 0.35f);
            mesh.Gradient({{foot, colors.haze}, {top, rock}, {ridge, colors.haze}});
            if (top.y > 0.08f)
                mesh.With({Math::Lerp(rock, colors.clouds, 0.8f)})
                    .Polygon({glm::mix(top, foot, 0.15f), top, glm::mix(top, ridge, 0.2f)});
        }
    }
}

void AddHills(MeshBuilder& mesh, const SkyColors& colors) {
    constexpr float Step = 2.5f;
    const Color foot = Math::Lerp(colors.hills, colors.haze, 0.5f);
    // 13 and 29 are whole numbers of waves, so the crest at 360 degrees meets the one at 0. Its
    // height stays between 0.002 and 0.038, above the horizon.
    const auto crest = [](float degrees) {
        const float angle = glm::radians(degrees);
        return OnRing(degrees, 0.02f + 0.012f * std::sin(13 * angle + 4) + 0.006f * std::sin(29 * angle));
    };
    // The peaks leave the builder turned to the last of them, and these points are already on the
    // ring.
    mesh.At({});
    for (float from = 0; from < 360; from += Step) {
        mesh.Gradient({{OnRing(from, BelowHorizon), foot},
                       {crest(from), colors.hills},
                       {crest(from + Step), colors.hills},
                       {OnRing(from + Step, BelowHorizon), foot}});
    }
}

} // namespace

std::shared_ptr<const Mesh> Panorama(const SkyColors& colors) {
    MeshBuilder mesh;
    Scatter scatter(7);
    AddHaze(mesh, colors.haze);
    Facing(mesh, -17, colors.discHeight);
    AddFan(mesh, {}, 0.11f, 360, colors.disc.WithAlpha(0.6f), colors.disc.WithAlpha(0));
    AddFan(mesh, {}, 0.036f, 360, colors.disc, colors.disc);
    if (colors.starry)
        AddStars(mesh, scatter);
    AddClouds(mesh, scatter, colors.clouds);
    AddPeaks(mesh, scatter, colors);
    AddHills(mesh, colors);
    return mesh.Build();
}

} // namespace Tarquen
