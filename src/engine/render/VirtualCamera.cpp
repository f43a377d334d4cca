/*
 * Keeps the enabled virtual cameras in a list whose last one is live, and lets a brain bring a
 * real camera to it in each LateUpdate. The brain makes the live camera track its targets first,
 * then copies its view, mixed with the former view while a blend lasts.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/app/Time.h"
#include "engine/base/Static.h"

namespace Engine {

namespace {

/// A glide over a longer way would only be a blur, so the brain cuts.
constexpr float LongestBlendDistance = 40;

Static<std::vector<VirtualCamera*>> enabledCameras;

} // namespace

VirtualCamera* VirtualCamera::live() {
    return enabledCameras->empty() ? nullptr : enabledCameras->back();
}

void VirtualCamera::Track(float deltaTime) {
    // Makes the lag shrink alike at any frame rate: after `damping` seconds, in one step or many,
    // 1 - 1/e, or about 0.63, of it is gone.
    const float share = damping > 0 ? 1 - std::exp(-deltaTime / damping) : 1;
    const auto trail = [share](std::optional<Vector3>& point, Vector3 target) {
        point = Math::Lerp(point.value_or(target), target, share);
        return *point;
    };
    if (follow)
        object().SetPosition(trail(_followed, follow->position()) + followOffset);
    // Comes after the move, so that the object turns from its new position.
    if (lookAt)
        object().LookAt(trail(_watched, lookAt->position()) + lookAtOffset);
}

void VirtualCamera::OnEnable() {
    enabledCameras->push_back(this);
    _followed.reset();
    _watched.reset();
}

void VirtualCamera::OnDisable() {
    std::erase(*enabledCameras, this);
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = VirtualCamera::live();
    if (!live || !camera)
        return;
    live->Track(Time::deltaTime());
    const View goal{live->object().position(), live->object().rotation(), live->fieldOfView};
    SceneObject& eye = camera->object();
    if (_live != live) {
        // The position is kept as an offset from the goal, so the glide follows a goal that itself
        // moves.
        _blendFrom = {eye.position() - goal.position, eye.rotation(), camera->fieldOfView};
        // With no former live camera there is nothing to glide from, so the first view is a cut.
        _blendLeft = _live && glm::length(_blendFrom.position) < LongestBlendDistance ? blendSeconds : 0;
        _live = live;
    }

    _blendLeft = std::max(_blendLeft - Time::unscaledDeltaTime(), 0.0f);
    // The former view's share, from 1 down to 0; with 0.3 of 0.6 seconds left it is 0.5. The test
    // also avoids dividing by a `blendSeconds` of 0.
    const float old = _blendLeft > 0 ? Math::SmoothStep(0, 1, _blendLeft / blendSeconds) : 0;
    eye.SetPosition(goal.position + old * _blendFrom.position);
    eye.SetRotation(glm::slerp(goal.rotation, _blendFrom.rotation, old));
    camera->fieldOfView = Math::Lerp(goal.fieldOfView, _blendFrom.fieldOfView, old);
}

} // namespace Engine
