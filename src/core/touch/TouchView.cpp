/*
 * Drives a marker through its reuse cycle: Appear activates it and plays the opening clip, and
 * Disappear waits out the closing one, deactivates it and returns it to the pool of TouchesView.
 */
#include "core/touch/TouchView.h"

#include "core/touch/TouchesView.h"
#include "engine/async/Waits.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void TouchView::SetScreenPos(Vector2 screenPos) {
    _screenPos = screenPos;
    object().SetPosition({screenPos, 0});
}

void TouchView::SetTargetWorldPos(Vector3 worldPos) {
    const Ref<Camera>& camera = TouchesView::instance()->uiCamera;
    // Without a camera, x and y of the world point serve as the screen position.
    SetScreenPos(camera ? camera->WorldToScreenPoint(worldPos) : worldPos);
}

void TouchView::Appear() {
    object().SetActive(true);
    anim->Play(appear);
}

Task<> TouchView::Disappear() {
    anim->Play(disappear);
    co_await RealSeconds(disappear ? disappear->length : 0);
    // The marker may have been destroyed during the wait.
    if (!alive())
        co_return;
    object().SetActive(false);
    TouchesView::instance()->ReturnToPool(*this);
}

void TouchView::OnEnable() {
    Utils::SetSpriteSafe(picPressed, TouchSettings::instance().picPressed);
    Utils::SetSpriteSafe(picNotPressed, TouchSettings::instance().picNormal);
}

void TouchView::Update() {
    if (isTapping && !anim->isPlaying())
        anim->Play(idle);
}

} // namespace VantorelTools
