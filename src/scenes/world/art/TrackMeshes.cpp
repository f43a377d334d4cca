/*
 * Builds the track's meshes and the water's light texture in code. Each public mesh function fills
 * a fresh MeshBuilder, mostly through the Add helpers, and returns what Build makes of it. x runs
 * along the track and z across it, from -1 to 5, so the lanes are centred on 0, 2 and 4. The
 * builder keeps its paint and placement from one call to the next; pavement, kerbs, bricks and
 * chequers never set a placement, so they have to come before anything that calls At. The order of
 * a face's corners decides which side of it is seen.
 */
#include "scenes/world/art/TrackMeshes.h"

#include "scenes/world/art/Colors.h"

#include <numbers>

namespace Tarquen::TrackArt {

using namespace WorldColors;

namespace {

constexpr float Half = 0.5f;
constexpr float LaneWidth = 2;
// At z = 1 and z = 3, either side of the middle lane.
constexpr float LaneLines[] = {RightEdge + LaneWidth, LeftEdge - LaneWidth};
constexpr float KerbHeight = 0.1f;
/// Lifts paint clear of the road under it.
constexpr float PaintHeight = 0.012f;
constexpr Color KerbRed = Color::Hex(0xFF6B6B);
constexpr Color PoolTile = Color::Hex(0xD4F4FF);

/// An upright face along the track, seen from the side that `facing` (-1 or 1) points to on z.
void AddSideFace(MeshBuilder& mesh, float fromX, float toX, float z, float facing, float bottom, float top) {
    // Swapping the ends reverses the order of the corners, which turns the face round without
    // moving it.
    if (facing > 0)
        std::swap(fromX, toX);
    mesh.Polygon({{fromX, bottom, z}, {fromX, top, z}, {toX, top, z}, {toX, bottom, z}});
}

/// An upright face across the track, seen from the side that `facing` points to on x.
void AddEndFace(MeshBuilder& mesh, float x, float facing, float fromZ, float toZ, float bottom, float top) {
    // The test is the reverse of the one in AddSideFace: corners that go up and then towards +z
    // face +x, but corners that go up and then towards +x face -z.
    if (facing < 0)
        std::swap(fromZ, toZ);
    mesh.Polygon({{x, bottom, fromZ}, {x, top, fromZ}, {x, top, toZ}, {x, bottom, toZ}});
}

// Each kerb is half stripe and half white, so segments laid end to end go on alternating.
// innerBottom is how far the faces towards the lanes reach down: just under the road for pavement,
// below the surface for a pool.
void AddKerbs(MeshBuilder& mesh, Color stripe, float innerBottom) {
    for (const float from : {-Half, 0.0f}) {
        const float to = from + Half;
        mesh.With({from < 0 ? stripe : White});
        mesh.Floor({from, RightEdge - KerbWidth}, {to, RightEdge}, KerbHeight);
        mesh.Floor({from, LeftEdge}, {to, LeftEdge + KerbWidth}, KerbHeight);
        AddSideFace(mesh, from, to, RightEdge, 1, innerBottom, KerbHeight);
        AddSideFace(mesh, from, to, LeftEdge, -1, innerBottom, KerbHeight);
        AddSideFace(mesh, from, to, RightEdge - KerbWidth, -1, -0.1f, KerbHeight);
    }
}

/// The banks lie below the road, so they show only where the neighbour is water.
void AddBanks(MeshBuilder& mesh, float edge) {
    mesh.With({.color = PoolTile, .below = Water, .glow = 0.5f});
    for (const float end : {-1.0f, 1.0f})
        AddEndFace(mesh, end * Half, end, edge, edge + LaneWidth, WaterLevel - 0.1f, 0);
}

/// With `shadowEnd`, the road darkens up to that x, as it does before a wall.
void AddPavement(MeshBuilder& mesh, std::optional<float> shadowEnd = {}) {
    for (int lane = 0; lane < 3; ++lane) {
        const float edge = RightEdge + LaneWidth * static_cast<float>(lane);
        const float other = edge + LaneWidth;
        const Color color = lane == 1 ? Color::Hex(0xF2DDB8) : Road;
        // The flat floor takes what the gradient leaves. With a shadow end of 0.1 the gradient
        // runs from -0.5 to 0.1 and the floor from there to 0.5; without one the floor fills the
        // whole unit.
        mesh.With({color}).Floor({shadowEnd.value_or(-Half), edge}, {Half, other});
        if (shadowEnd) {
            const Color dark = Shaded(color * Color::Hex(0xFFE6CC), 0.22f);
            mesh.Gradient({{{-Half, 0, edge}, color},
                           {{-Half, 0, other}, color},
                           {{*shadowEnd, 0, other}, dark},
                           {{*shadowEnd, 0, edge}, dark}});
        }
        AddBanks(mesh, edge);
    }
    AddKerbs(mesh, KerbRed, -0.05f);
}

void AddBricks(MeshBuilder& mesh, float front, float height) {
    constexpr int Rows = 3;
    constexpr float Length = 0.75f;
    constexpr float Joint = 0.022f;
    const float rowHeight = height / Rows;
    int count = 0;
    for (int row = 0; row < Rows; ++row) {
        const float bottom = rowHeight * static_cast<float>(row);
        // Odd rows start half a brick early, at -1.375, to break the joints. An even row has eight
        // whole bricks, an odd one seven with a half at either end.
        for (float from = RightEdge - (row % 2 ? Length / 2 : 0); from < LeftEdge; from += Length) {
            // The remainder runs through 2, 4, 1, 3, 0, so neighbours in a row differ, and
            // dividing by 6 keeps the tint at two thirds of the way or less.
            const Color brick =
                Math::Lerp(Wall, Color::Hex(0xFFB066), static_cast<float>(++count * 7 % 5) / 6);
            // Bricks stand 0.015 in front of the wall's box so that the two do not share a plane.
            // The clamps cut the overhanging halves off at the track's edges.
            AddEndFace(mesh.With({.color = brick, .glow = 0.3f}), front - 0.015f, -1,
                       std::max(from, RightEdge) + Joint, std::min(from + Length, LeftEdge) - Joint,
                       bottom + Joint, bottom + rowHeight - Joint);
        }
    }
}

void AddChequers(MeshBuilder& mesh, float from, int rows, float side) {
    // Rounded, not truncated: 6 / 0.4 should give 15 columns, but a float quotient just under that
    // would lose one.
    const int columns = static_cast<int>(std::lround((LeftEdge - RightEdge) / side));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vector2 corner = Vector2(from, RightEdge) + side * Vector2(row, column);
            mesh.With({(row + column) % 2 ? Ink : White}).Floor(corner, corner + side, PaintHeight);
        }
    }
}

// Three balloons on strings from one knot. The colours follow on from firstColor and wrap round
// the festive set.
void AddBalloons(MeshBuilder& mesh, Vector3 knot, std::size_t firstColor) {
    for (const Vector3& offset : {Vector3(0, 1.15f, 0), {-0.2f, 0.7f, 0.36f}, {-0.1f, 0.66f, -0.38f}}) {
        const Color color = Festive[firstColor++ % Festive.size()];
        mesh.With({.color = color, .glow = 0.3f})
            .At(knot + offset, {offset.z * 50, 0, 0}, {1, 1.2f, 1})
            .Sphere(0.3f, 9);
        // The string starts at the knot and leans towards its balloon. For the offset z of 0.36
        // the tilt is 0.36 * 75 = 27 degrees, close to the true angle for a rise of 0.7.
        mesh.With({White}).At(knot, {offset.z * 75, 0, 0}).Cone(0.015f, offset.y, 3);
    }
}

void AddArch(MeshBuilder& mesh) {
    const float x = BannerCentre.x + 0.22f;
    const float top = BannerCentre.y + 0.6f;
    const float bottom = BannerCentre.y - 0.6f;
    const float right = RightEdge - 0.4f;
    const float left = LeftEdge + 0.4f;
    for (const float z : {right, left}) {
        // An odd number, so that a post both begins and ends in the player's colour.
        constexpr int Stripes = 7;
        const float stripe = top / Stripes;
        for (int index = 0; index < Stripes; ++index) {
            mesh.With({index % 2 ? White : Player}).At({x, stripe * static_cast<float>(index), z});
            mesh.Lathe({{0.25f, 0}, {0.25f, stripe}}, 10);
        }
        mesh.With({Ink}).At({x, -0.1f, z}).Cylinder(0.4f, 0.4f, 10);
        mesh.With({Gold}).At({x, top + 0.12f, z}).Sphere(0.34f, 10);
        AddBalloons(mesh, {x, top + 0.3f, z}, z < 0 ? 0 : 2);
    }
    // The placement is still that of the last balloon string, while the beam and the pennants are
    // given in the segment's own coordinates, so it is reset first.
    mesh.At({}).With({.color = Player, .below = Shaded(Player, 0.25f), .glow = 0.5f});
    mesh.Box({x - 0.14f, bottom, right}, {x + 0.14f, top, left});

    std::size_t pennant = 0;
    for (float z = RightEdge; z < LeftEdge; z += 0.5f) {
        mesh.With({.color = Festive[++pennant % Festive.size()], .glow = 0.5f});
        // The corners are listed so that the pennant is seen from -x, the side the wall's bricks
        // also face.
        mesh.Polygon({{x, bottom, z + 0.5f}, {x, bottom, z}, {x, bottom - 0.45f, z + 0.25f}});
    }
}

} // namespace

std::shared_ptr<const Mesh> RoadSegment() {
    MeshBuilder mesh;
    AddPavement(mesh);
    // Each dash is 0.54 long, which leaves a gap of 0.46 before the next segment's dash.
    for (const float z : LaneLines)
        mesh.With({White}).Floor({-0.27f, z - 0.05f}, {0.27f, z + 0.05f}, PaintHeight);
    return mesh.Build();
}

std::shared_ptr<const Mesh> WallSegment() {
    constexpr float Front = 0.1f;
    constexpr float Back = 0.42f;
    constexpr float Height = 0.84f;
    MeshBuilder mesh;
    AddPavement(mesh, Front);
    // The box starts a little below the road, so no gap shows along its foot.
    mesh.With({Color::Hex(0xD9622B)}).Box({Front, -0.05f, RightEdge}, {Back, Height, LeftEdge});
    AddBricks(mesh, Front, Height);
    mesh.With({Color::Hex(0xFFC58A)})
        .Box({Front - 0.05f, Height, RightEdge}, {Back + 0.05f, Height + 0.1f, LeftEdge});
    for (const float z : {RightEdge - KerbWidth, LeftEdge}) {
        // Without the reset, the second post would inherit the place and the 45 degree turn of the
        // first one's cap.
        mesh.At({})
            .With({Color::Hex(0xFFA45C), Wall})
            .Box({Front - 0.06f, -0.1f, z - 0.03f}, {Back + 0.06f, Height + 0.25f, z + KerbWidth + 0.03f});
        mesh.With({White})
            .At({(Front + Back) / 2, Height + 0.25f, z + KerbWidth / 2}, {0, 45, 0})
            .Cone(0.33f, 0.2f, 4);
    }
    return mesh.Build();
}

// Only kerbs and lane floats; the water itself comes from WaterSurface.
std::shared_ptr<const Mesh> PoolSegment() {
    MeshBuilder mesh;
    AddKerbs(mesh, Color::Hex(0x1E8FE0), WaterLevel - 0.1f);
    for (const float z : LaneLines) {
        for (const float x : {-Half, 0.0f}) {
            // The turn lays the lathe's upright axis along +x, so each float fills half the
            // segment. Its axis is 0.02 above the water and its radius 0.085, so it sits partly
            // sunk.
            mesh.With({x < 0 ? KerbRed : White}).At({x, WaterLevel + 0.02f, z}, {0, 0, -90});
            mesh.Lathe({{0, 0}, {0.085f, 0.1f}, {0.085f, 0.4f}, {0, Half}}, 4);
        }
    }
    return mesh.Build();
}

std::shared_ptr<const Mesh> WaterSurface() {
    const Color deep = Color::Hex(0xC4DEF8);
    MeshBuilder mesh;
    const auto strip = [&](float from, Color fromColor, float to, Color toColor) {
        mesh.Gradient({{{-Half, WaterLevel, from}, fromColor},
                       {{-Half, WaterLevel, to}, toColor},
                       {{Half, WaterLevel, to}, toColor},
                       {{Half, WaterLevel, from}, fromColor}});
    };
    strip(RightEdge, deep, LaneLines[0], White);
    strip(LaneLines[0], White, LaneLines[1], White);
    strip(LaneLines[1], White, LeftEdge, deep);
    return mesh.Build();
}

std::shared_ptr<const Mesh> FinishSegment() {
    MeshBuilder mesh;
    AddPavement(mesh);
    AddChequers(mesh, -Half, 3, 0.4f);
    AddArch(mesh);
    return mesh.Build();
}

// Unlike the segments, this reaches well behind its origin, from x = -3 to 0.98. Each lane gets a
// white bar and two chevrons pointing to +x.
std::shared_ptr<const Mesh> StartLine() {
    MeshBuilder mesh;
    for (int lane = 0; lane < 3; ++lane) {
        const float z = LaneWidth * static_cast<float>(lane);
        // Twice the usual paint height, so that it does not share a plane with other paint.
        mesh.With({White}).Floor({0.72f, z - 1}, {0.98f, z + 1}, 2 * PaintHeight);
        mesh.With({Color::Hex(0xE8CC9E)});
        for (const float x : {-2.0f, -2.6f}) {
            const float y = PaintHeight;
            mesh.Polygon({{x, y, z}, {x + 0.3f, y, z}, {x - 0.1f, y, z - 0.5f}, {x - 0.4f, y, z - 0.5f}});
            // The mirrored arm lists its first two corners the other way round; in the same order
            // it would face down.
            mesh.Polygon({{x + 0.3f, y, z}, {x, y, z}, {x - 0.4f, y, z + 0.5f}, {x - 0.1f, y, z + 0.5f}});
        }
    }
    return mesh.Build();
}

std::shared_ptr<const Texture> Ripples() {
    constexpr int Side = 128;
    constexpr int Cells = 4;
    constexpr float Turn = 2 * std::numbers::pi_v<float>;
    // One seed to a cell, jittered alike in every repeat; light gathers where two seeds are equally near.
    std::vector<Vector2> seeds;
    // One extra ring of cells on each side lets a pixel at the border find the seeds beyond it.
    // The modulo gives a ring cell the number of the cell it repeats: -1 becomes 3 and 4 becomes
    // 0.
    for (int y = -1; y <= Cells; ++y) {
        for (int x = -1; x <= Cells; ++x) {
            const auto number = static_cast<float>((x + Cells) % Cells + (y + Cells) % Cells * Cells);
            seeds.push_back(Vector2(x, y) + 0.5f + 0.33f * glm::sin(number * Vector2(12.9f, 7.3f) + 1.0f));
        }
    }

    auto texture = std::make_shared<Texture>(Texture{.size = {Side, Side}, .repeats = true});
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            // 32 pixels make one cell. The sine bends the lines a little and makes five whole
            // turns across the texture, so the opposite edges still meet.
            const Vector2 point =
                Vector2(x, y) * (float{Cells} / Side) + 0.07f * glm::sin(Vector2(y, x) * (5 * Turn / Side));
            float nearest = Cells;
            float second = Cells;
            for (const Vector2& seed : seeds) {
                const Vector2 offset = point - seed;
                const float squared = glm::dot(offset, offset);
                // This has to come before nearest is updated. With nearest 0.2, second 0.5 and a
                // new 0.1, second becomes 0.2 and then nearest 0.1; the other way round both would
                // end at 0.1 and the gap would vanish.
                second = std::min(second, std::max(nearest, squared));
                nearest = std::min(nearest, squared);
            }
            const float gap = std::sqrt(second) - std::sqrt(nearest);
            // The line is brightest at a gap of 0 and gone at 0.13. The second term, from the
            // squared distance, lifts the cell slightly away from its seed.
            const float light = 0.42f * Math::SmoothStep(1, 0, gap / 0.13f) + 0.3f * nearest;
            const auto pixel = ToBytes(Math::Lerp(Water, Color::Hex(0xD8FAFF), light));
            texture->pixels.insert(texture->pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return texture;
}

} // namespace Tarquen::TrackArt
