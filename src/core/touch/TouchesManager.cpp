/*
 * Matches the list of touches against polled input in Update. It clears the exists marks, lets
 * Track set them again for whatever is still down, and then looks for touches left unmarked.
 * Disabling input empties the list.
 */
#include "core/touch/TouchesManager.h"

#include "engine/app/Input.h"

namespace VantorelTools {

Touch* TouchesManager::GetTouch(int id) {
    const auto touch = std::ranges::find(_touches, id, &Touch::id);
    return touch == _touches.end() ? nullptr : &*touch;
}

Touch& TouchesManager::AddTouch(int id, Vector2 screenPos) {
    _onInputDown.Raise();
    const Vector3 worldPos = worldCamera ? worldCamera->ScreenToWorldPoint({screenPos, 0}) : Vector3();
    Touch& touch = _touches.emplace_back(id, screenPos, worldPos);
    touch.serial = ++_lastSerial;
    return touch;
}

void TouchesManager::Start() {
    if (!worldCamera)
        worldCamera = Camera::main();
}

void TouchesManager::Update() {
    if (!inputEnabled)
        return _touches.clear();

    for (Touch& touch : _touches)
        touch.exists = false;
    // The mouse counts only while there are no fingers, so a press reported as both is tracked
    // once.
    if (Input::fingers().empty() && Input::mouseHeld())
        Track(MousePointerId, Input::mousePosition());
    for (const Finger& finger : Input::fingers())
        Track(finger.id, finger.position);
    if (!std::ranges::all_of(_touches, &Touch::exists))
        _touches.clear();
}

void TouchesManager::Track(int id, Vector2 screenPos) {
    Touch* known = GetTouch(id);
    Touch& touch = known ? *known : AddTouch(id, screenPos);
    // For a touch just added this gives a zero delta, as it starts at the same position.
    touch.ChangeCurrScreenCoo(screenPos);
    touch.exists = true;
}

} // namespace VantorelTools
