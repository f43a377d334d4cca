#include "scenes/world/Track.h"

#include "engine/render/ScatterRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/SharedMaterialOffsetAnimation.h"
#include "game/views/TarquenLevelsView.h"
#include "scenes/world/art/TrackMeshes.h"

namespace Tarquen {

namespace {

/// Segments of road before the start and after the finish: enough to reach past any camera's horizon.
constexpr int RunOffLength = 64;

/// Shared, so that all road is drawn in one call.
struct Paving {
    std::shared_ptr<Material> material = std::make_shared<Material>(Material{.name = "Track"});
    std::shared_ptr<const Mesh> road = TrackArt::RoadSegment();
};

SceneObject& AddMesh(SceneObject& object, std::shared_ptr<const Mesh> mesh,
                     std::shared_ptr<Material> material) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.sharedMaterial = std::move(material);
    renderer.isStatic = true;
    return object;
}

void AddRunOff(SceneObject& object, const Paving& paving, float firstX, float direction) {
    std::vector<ScatterRenderer::Copy> segments;
    segments.reserve(RunOffLength);
    for (int index = 0; index < RunOffLength; ++index)
        segments.push_back({{firstX + direction * static_cast<float>(index), 0, 0}});
    auto& renderer = object.AddComponent<ScatterRenderer>();
    renderer.pattern = std::make_shared<ScatterRenderer::Pattern>(paving.road, segments);
    renderer.sharedMaterial = paving.material;
}

std::shared_ptr<Material> BuildFlowingWater(SceneObject& world) {
    auto water = std::make_shared<Material>(Material{.name = "Water",
                                                     .mainTexture = TrackArt::Ripples(),
                                                     .mainTextureScale = {0.22f, 0.22f},
                                                     .projected = true});
    auto& flow = world.CreateChild("Water flow").AddComponent<SharedMaterialOffsetAnimation>();
    flow.material = water;
    flow.speed = {0.02f, 0.09f};
    return water;
}

SceneObject& BuildWaterTemplate(const Paving& paving, std::shared_ptr<Material> water) {
    SceneObject& pool =
        AddMesh(SceneObject::CreateTemplate("Water"), TrackArt::PoolSegment(), paving.material);
    return AddMesh(pool, TrackArt::WaterSurface(), std::move(water));
}

SceneObject& BuildFinishTemplate(const Paving& paving) {
    SceneObject& finish =
        AddMesh(SceneObject::CreateTemplate("Finish"), TrackArt::FinishSegment(), paving.material);
    AddRunOff(finish, paving, 1, 1);

    auto& lettering = finish.CreateChild("Lettering").AddComponent<SpriteRenderer>();
    lettering.sprite = Sprite::Load("world/finish");
    lettering.pixelsPerUnit = 76;
    lettering.object().SetLocalPosition(TrackArt::BannerCentre);
    lettering.object().SetLocalEulerAngles({0, 90, 0});
    return finish;
}

/// `layout` has a character for each segment before the finish: '.' road, '~' water, '#' a wall. Without
/// one the level is generated.
TarquenLevelView& BuildLevelTemplate(std::string name, std::string_view layout = {}) {
    using enum LevelSegmentType;
    SceneObject& level = SceneObject::CreateTemplate(std::move(name));
    auto& config = level.AddComponent<LevelConfig>();
    config.isRandom = layout.empty();
    for (const char segment : layout)
        config.segments.push_back(segment == '~' ? Water : segment == '#' ? Wall : Road);
    config.segments.push_back(Finish);
    return level.AddComponent<TarquenLevelView>();
}

} // namespace

void BuildTrack(SceneObject& world) {
    const Paving paving;
    AddRunOff(AddMesh(world.CreateChild("Start"), TrackArt::StartLine(), paving.material), paving, -0.5f, -1);

    auto& levels = world.CreateChild("Levels").AddComponent<TarquenLevelsView>();
    levels.road = AddMesh(SceneObject::CreateTemplate("Road"), paving.road, paving.material);
    levels.wall = AddMesh(SceneObject::CreateTemplate("Wall"), TrackArt::WallSegment(), paving.material);
    levels.water = BuildWaterTemplate(paving, BuildFlowingWater(world));
    levels.finish = BuildFinishTemplate(paving);
    // Laid out by measurement for a player still slow with the buttons (docs/balance.md): stretches long
    // enough that a rival's late change costs it in full, and as many changes as the first minutes allow.
    levels.locations = {
        BuildLevelTemplate("Learning to swim", "....~~~~~......~~~~~......~~~~~......~~~~~"),
        BuildLevelTemplate("Learning to jump", "....#........#.........#..........#.........#"),
        BuildLevelTemplate("Swimming and jumping", "....#~~~~......#~~~~~......#~~~~~~.........#"),
        BuildLevelTemplate("Generated level")};
}

} // namespace Tarquen
