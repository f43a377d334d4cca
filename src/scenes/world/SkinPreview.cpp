/*
 * Builds a small scene inside an interface slot: a camera with a podium and a slowly spinning
 * figure in front of it. The scene hangs under the camera's own object, so both move, scale and
 * switch on or off together. A layer of its own keeps it apart from the race, and the viewport
 * component on the slot refers to the camera.
 */
#include "scenes/world/SkinPreview.h"

#include "engine/render/MeshBuilder.h"
#include "engine/ui/CameraViewport.h"
#include "game/presentation/MotionTweens.h"
#include "game/views/SkinPreviewView.h"
#include "scenes/kit/Palette.h"
#include "scenes/world/Cameras.h"
#include "scenes/world/Racer.h"

namespace Tarquen {

namespace {

// Two stacked discs with the top at height 0, where the figure stands: the gold one goes from
// -0.24 to -0.08 and the white one from there to 0.
std::shared_ptr<const Mesh> Podium() {
    MeshBuilder mesh;
    mesh.With({.color = Palette::Gold.light, .below = Palette::Gold.base, .glow = 0.3f})
        .At({0, -0.24f, 0})
        .Cylinder(0.98f, 0.16f, 32);
    mesh.With({.color = Palette::White, .below = Palette::Muted})
        .At({0, -0.08f, 0})
        .Cylinder(0.84f, 0.08f, 32);
    return mesh.Build();
}

void BuildTurntable(SceneObject& turntable) {
    auto& podium = turntable.AddComponent<MeshRenderer>();
    podium.mesh = Podium();
    podium.sharedMaterial = std::make_shared<Material>();

    SkinnedMeshRenderer& body = BuildFigure(turntable, 3);
    SceneObject& figure = body.object();
    figure.AddComponent<SkinPreviewView>().body = body;
    // The camera looks along +z, so 180 degrees would face it squarely; the other 25 show the
    // figure at an angle.
    figure.SetLocalEulerAngles({0, 205, 0});
    auto& spin = figure.AddComponent<TweenSpinning>();
    spin.target = figure;
    spin.rotation = {0, -45, 0};
    spin.local = spin.startsEnabled = true;

    // Comes last so that it also reaches the figure's shadow and splash. A renderer added after
    // this would keep its old layer and be missing from the preview.
    for (Renderer* renderer : turntable.GetComponentsInChildren<Renderer>())
        renderer->object().layer = PreviewLayer;
}

} // namespace

Camera& BuildSkinPreview(SceneObject& slot) {
    SceneObject& rig = slot.CreateChild("PreviewCamera");
    rig.SetActive(false);
    auto& camera = rig.AddComponent<Camera>();
    camera.depth = Depth::SkinPreview;
    camera.background = Camera::Background::None;
    camera.cullingMask = 1u << PreviewLayer;
    camera.fieldOfView = 23;
    camera.narrowestAspect = 0.75f;
    // The rig is scaled with the canvas, so it may be many times its own size.
    camera.farClip = 200;
    // Sits on the slot, not on the rig, so it is not switched off with the rig.
    slot.AddComponent<CameraViewport>().camera = camera;

    SceneObject& turntable = rig.CreateChild("Turntable");
    turntable.SetLocalPosition({0, -1.05f, 8});
    turntable.SetLocalEulerAngles({-9, 0, 0});
    BuildTurntable(turntable);
    return camera;
}

} // namespace Tarquen
