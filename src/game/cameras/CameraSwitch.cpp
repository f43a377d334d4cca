/*
 * Switches between the follow cameras by turning their objects on and off, with CameraActivation
 * as the common path for the keys, SetFolowers and outside callers.
 */
#include "game/cameras/CameraSwitch.h"

#include "engine/app/Input.h"
#include "utils/Collections.h"

namespace Tarquen {

void CameraSwitch::SetFolowers(SceneObject& transform) {
    for (const Ref<VirtualCamera>& camera : Cameras)
        camera->follow = camera->lookAt = transform;
    CameraActivation(0);
}

void CameraSwitch::CameraActivation(int index) {
    // Looked up before any camera is turned off, so a bad index throws while the old one is still
    // active.
    SceneObject& chosen = Utils::At(Cameras, index)->object();
    for (const Ref<VirtualCamera>& camera : Cameras)
        camera->object().SetActive(false);
    chosen.SetActive(true);
}

void CameraSwitch::DisablePursuit() {
    // Only `follow` is cleared; `lookAt` keeps its target.
    for (const Ref<VirtualCamera>& camera : Cameras)
        camera->follow = nullptr;
    cams->SetEnabled(false);
}

void CameraSwitch::Start() {
    // DisablePursuit relies on this having run, unless `cams` was set beforehand.
    cams = Utils::At(Cameras, 0)->object().GetComponentInParent<CameraBrain>();
}

void CameraSwitch::Update() {
    constexpr std::array Keys{Key::Alpha1, Key::Alpha2, Key::Alpha3, Key::Alpha4};
    if (const auto released = std::ranges::find_if(Keys, Input::KeyReleased); released != Keys.end())
        CameraActivation(static_cast<int>(released - Keys.begin()));
}

} // namespace Tarquen
