/*
 * Builds the scenery around the track: global fog and curvature, a sky, and a park of lawn, trees,
 * bushes, flower beds and lamps. The park is described as lists of copies within one period along
 * x, and AddScatter turns each list into a renderer that repeats it. One random generator passes
 * through the trees and then the verges, so a draw added early changes everything placed after it.
 * Colours that depend on the theme go to setter components, with one value for each theme.
 */
#include "scenes/world/Landscape.h"

#include "debug_tools/chroma_key/ObjectGroups.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ScatterRenderer.h"
#include "game/themes/SkinSetSetters.h"
#include "scenes/world/Themes.h"
#include "scenes/world/art/Colors.h"
#include "scenes/world/art/Scatter.h"
#include "scenes/world/art/SceneryMeshes.h"
#include "scenes/world/art/TrackMeshes.h"

namespace Tarquen {

namespace {

using Copy = ScatterRenderer::Copy;
using Copies = std::vector<Copy>;

/// The park repeats after this length.
constexpr float Period = 96;
constexpr float ParkWidth = 56;
constexpr float GroundLevel = -0.08f;
constexpr float Sides[] = {-1, 1};

/// The place at a distance outwards from the kerb, on the right (-1) or on the left (1).
Vector3 Beside(float side, float x, float distance) {
    // Half the width from the road's middle to the kerb's outer edge. Multiplying by the side
    // mirrors it, so distance 0 is that edge on either side and a negative distance reaches under
    // the kerb.
    const float kerb = TrackArt::LeftEdge + TrackArt::KerbWidth - TrackArt::Middle;
    return {x, GroundLevel, TrackArt::Middle + side * (kerb + distance)};
}

/// A loose row on each side, with about `spacing` between neighbours.
void AddRow(Copies& copies, Scatter& scatter, float nearest, float farthest, float spacing, float scale) {
    for (const float side : Sides) {
        for (float x = 0; x + spacing <= Period; x += spacing) {
            // Green and blue share this value while red is drawn apart, so copies vary a little in
            // warmth as well as in brightness.
            const float shade = scatter.Between(0.88f, 1);
            copies.push_back({.position = Beside(side, x + scatter.Between(0, 0.6f * spacing),
                                                 scatter.Between(nearest, farthest)),
                              .degrees = scatter.Between(0, 360),
                              .scale = scale * scatter.Between(0.85f, 1.2f),
                              .tint = {scatter.Between(0.85f, 1), shade, shade}});
        }
    }
}

ScatterRenderer& AddScatter(SceneObject& park, std::string name, std::shared_ptr<const Mesh> mesh,
                            const Copies& copies, Material material = {}) {
    auto& renderer = park.CreateChild(std::move(name)).AddComponent<ScatterRenderer>();
    renderer.pattern = std::make_shared<ScatterRenderer::Pattern>(std::move(mesh), copies, Period);
    renderer.sharedMaterial = std::make_shared<Material>(std::move(material));
    return renderer;
}

// Takes a pointer to a Theme field and makes one material for each theme from it, in the order of
// Themes().
void ColorByTheme(const Renderer& renderer, Color Theme::*color) {
    renderer.object().AddComponent<MaterialSkinSetter>().materials = PerTheme([&](const Theme& theme) {
        return std::make_shared<Material>(Material{.name = theme.name, .color = theme.*color});
    });
}

void BuildSky(SceneObject& sky) {
    // Assigns the settings as a whole, so whatever is not named here returns to its default. The
    // fog's colour is left to the setter below, which uses the same haze that the panorama is
    // built from.
    renderSettings() = {.fog = true,
                        .fogStartDistance = 20,
                        .fogEndDistance = 78,
                        .curvature = {.flatRadius = 15, .strength = 0.0052f}};
    sky.AddComponent<FogColorSkinSetter>().colors =
        PerTheme([](const Theme& theme) { return theme.sky.haze; });
    sky.AddComponent<SkyBoxSkinSetter>().skyboxes = PerTheme([](const Theme& theme) {
        return std::make_shared<Material>(Material{.name = theme.name,
                                                   .color = theme.light,
                                                   .lit = false,
                                                   .transparent = true,
                                                   .attachment = Panorama(theme.sky)});
    });
}

void BuildLawn(SceneObject& park) {
    using SceneryArt::LawnSide;
    Copies squares;
    for (float x = 0; x < Period; x += LawnSide) {
        // The first squares reach a little under the kerbs.
        for (float distance = -0.2f; distance < ParkWidth - 1; distance += LawnSide) {
            squares.push_back({Beside(1, x, distance)});
            // The squares are not mirrored, only moved: each extends from its origin towards +z.
            // On the right that is back towards the road, so the origin has to lie one side length
            // farther out to cover the same strip as on the left.
            squares.push_back({Beside(-1, x, distance + LawnSide)});
        }
    }
    ColorByTheme(AddScatter(park, "Lawn", SceneryArt::Lawn(), squares), &Theme::grass);
}

void BuildTrees(SceneObject& park, Scatter& scatter) {
    Copies all;
    AddRow(all, scatter, 2.2f, 3.6f, 4.8f, 0.9f);
    AddRow(all, scatter, 5.2f, 8.5f, 6, 1.1f);
    // Copied before the two far rows are added, so only trees within 8.5 of the kerb get a shadow.
    const Copies shaded = all;
    AddRow(all, scatter, 11, 19, 6, 1.3f);
    AddRow(all, scatter, 21, 38, 6, 1.5f);

    Copies pines;
    Copies leafy;
    Copies blossoming;
    for (const Copy& tree : all) {
        // One draw splits the trees into about 42% pines, 36% leafy and 22% blossoming; 0.5, for
        // example, gives a leafy one.
        const float kind = scatter.Between(0, 1);
        (kind < 0.42f ? pines : kind < 0.78f ? leafy : blossoming).push_back(tree);
    }
    const auto roundTree = SceneryArt::RoundTree();
    ColorByTheme(AddScatter(park, "Pines", SceneryArt::Pine(), pines), &Theme::needles);
    ColorByTheme(AddScatter(park, "Leafy trees", roundTree, leafy), &Theme::leaves);
    ColorByTheme(AddScatter(park, "Blossoming trees", roundTree, blossoming), &Theme::blossom);

    Copies shadows;
    for (const Copy& tree : shaded)
        shadows.push_back({.position = tree.position, .scale = tree.scale});
    AddScatter(park, "Shadows", SceneryArt::TreeShadow(), shadows, {.lit = false, .transparent = true})
        .sortingOrder = -3;
}

void BuildVerges(SceneObject& park, Scatter& scatter) {
    Copies bushes;
    AddRow(bushes, scatter, 1.1f, 2, 8, 1);
    ColorByTheme(AddScatter(park, "Bushes", SceneryArt::Bush(), bushes), &Theme::needles);

    Copies beds;
    AddRow(beds, scatter, 0.5f, 1.8f, 4, 1);
    auto& season = park.AddComponent<TarquenSkinSetSetter>();
    // Toadstools and flowers stand on the same beds, so changing from one to the other moves
    // nothing. The toadstools get the random tints from AddRow, which the loop below then replaces
    // for the flowers: pink for beds 0, 3, 6 and so on, white for the rest.
    season.oldSkin = AddScatter(park, "Toadstools", SceneryArt::Toadstools(), beds).object();
    for (std::size_t index = 0; index < beds.size(); ++index)
        beds[index].tint = index % 3 == 0 ? Color::Hex(0xFFC2DC) : WorldColors::White;
    season.newSkin = AddScatter(park, "Flowers", SceneryArt::Flowers(), beds).object();

    constexpr float LampSpacing = 12;
    Copies lamps;
    // Runs from 4 to 88, eight lamps a side. The next period's first lamp is at 96 + 4 = 100,
    // again 12 farther on, so the rhythm holds across the seam.
    for (float x = 4; x < Period; x += LampSpacing) {
        for (const float side : Sides) {
            // Counts lamps over both sides, so the two of a pair take consecutive colours from the
            // list.
            const Color pennant = WorldColors::Festive[lamps.size() % WorldColors::Festive.size()];
            lamps.push_back(
                {.position = Beside(side, x, 0.65f), .degrees = side < 0 ? 180.0f : 0, .tint = pennant});
        }
    }
    AddScatter(park, "Lamps", SceneryArt::LampPost(), lamps);
}

} // namespace

void BuildLandscape(SceneObject& world) {
    world.CreateChild("Theme").AddComponent<SkinSet>();
    BuildSky(world.CreateChild("Sky"));

    // Theme and sky stay outside this object, so disabling the park leaves them on.
    SceneObject& park = world.CreateChild("Park");
    park.AddComponent<DisablableSceneObject>();
    Scatter scatter(11);
    BuildLawn(park);
    BuildTrees(park, scatter);
    BuildVerges(park, scatter);
}

} // namespace Tarquen
