#include "scenes/MainScene.h"

#include "engine/app/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "scenes/world/art/Colors.h"
#include "scenes/world/art/TrackMeshes.h"

namespace Tarquen {

namespace {

void BuildMainScene() {
    Time::SetTargetFrameRate(60);
    Camera& camera = SceneObject::Create("Main Camera").AddComponent<Camera>();
    camera.isMain = true;
    camera.depth = -1;
    camera.backgroundColor = WorldColors::Haze;
    camera.object().SetPosition({-9, 7, 0.6f});
    camera.object().LookAt({3.5f, 0, 1.9f});

    const auto material = std::make_shared<Material>();
    const auto road = TrackArt::RoadSegment();
    for (int x = -8; x < 40; ++x) {
        auto& segment = SceneObject::Create("Segment").AddComponent<MeshRenderer>();
        segment.mesh = x == 3 ? TrackArt::WallSegment() : x == 12 ? TrackArt::FinishSegment() : road;
        segment.sharedMaterial = material;
        segment.object().SetPosition({x, 0, 0});
    }
}

} // namespace

ApplicationSetup GameSetup() {
    return {.scenes = {BuildMainScene}};
}

} // namespace Tarquen
