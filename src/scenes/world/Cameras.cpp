/*
 * Sets up one real camera and a virtual camera for each entry in a table of views. The brain on
 * the rig holds the real camera, while the switch beside it lists the virtual ones in table order.
 * The main camera's colour comes from the theme's zenith.
 */
#include "scenes/world/Cameras.h"

#include "game/cameras/CameraSwitch.h"
#include "game/themes/SkinSetSetters.h"
#include "scenes/world/Themes.h"

namespace Tarquen {

namespace {

/// Offsets from the player's racer.
struct View {
    const char* name;
    Vector3 eye;
    Vector3 target;
    float fieldOfView;
};

// The first entry is the view that starts active; the order here is also the order in the switch.
const View Views[] = {
    {"Chase view", {-9, 7, 0.6f}, {3.5f, 0, 1.9f}, 60},
    {"Side view", {-6, 7.5f, -6.5f}, {1.4f, 0.4f, 1.4f}, 60},
    {"Close view", {-5.2f, 3.3f, 0.1f}, {4, 0.7f, 1.1f}, 68},
    {"High view", {-7, 14, 2}, {3.5f, 0, 2}, 55},
};

Camera& BuildMainCamera(SceneObject& object) {
    auto& camera = object.AddComponent<Camera>();
    camera.isMain = true;
    camera.depth = -100;
    // Bit 0 alone, so objects on PreviewLayer (bit 8) are not drawn in the race.
    camera.cullingMask = 1;
    camera.nearClip = 1;
    camera.farClip = 72;
    camera.narrowestAspect = 9.0f / 16;
    object.AddComponent<CameraSkinSetter>().colors = PerTheme(&Theme::zenith);
    return camera;
}

} // namespace

void BuildCameras(SceneObject& world) {
    SceneObject& rig = world.CreateChild("Cameras");
    rig.AddComponent<CameraBrain>().camera = BuildMainCamera(rig.CreateChild("Main Camera"));
    auto& cameraSwitch = rig.AddComponent<CameraSwitch>();
    for (const View& view : Views) {
        auto& camera = rig.CreateChild(view.name).AddComponent<VirtualCamera>();
        camera.followOffset = view.eye;
        camera.lookAtOffset = view.target;
        camera.fieldOfView = view.fieldOfView;
        camera.damping = 0.2f;
        // The offsets serve as world positions here, which gives the pose for a racer standing at
        // the origin.
        camera.object().SetPosition(view.eye);
        camera.object().LookAt(view.target);
        // Must run before the camera is added below: the list is empty for the first view only, so
        // the later ones start inactive.
        camera.object().SetActive(cameraSwitch.Cameras.empty());
        cameraSwitch.Cameras.emplace_back(camera);
    }
}

} // namespace Tarquen
