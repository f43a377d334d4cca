/*
 * Turns pointer drags or held keys into a direction of limited length and an angle, and places the
 * two views to match. `_touchId` tells who holds the stick: a pointer, the keyboard or nobody.
 * Both inputs go through Deflect for the direction and SetTouchId for the holder.
 */
#include "core/touch/Joystick.h"

#include "engine/app/Input.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void Joystick::SetTouchId(int id) {
    _touchId = id;
    Utils::SetActiveSafe(pointerView, _shown && isMoving());
    Utils::SetActiveSafe(originView, _shown && (isMoving() || isFixed));
    if (!isMoving())
        _dragDir = {};
}

void Joystick::SetShown(bool shown) {
    _shown = shown;
    Utils::SetActiveSafe(originView, shown);
    Utils::SetActiveSafe(pointerView, shown);
}

void Joystick::OnBeginDrag(const PointerEvent& event) {
    // Whoever holds the stick keeps it: a second pointer, or one that arrives while keys are held,
    // is ignored.
    if (isMoving())
        return;
    SetTouchId(event.pointerId);
    if (!isFixed)
        originView->object().SetLocalPosition({ToLocal(event.position), 0});
    _lastDragPosition = event.position;
}

void Joystick::OnDrag(const PointerEvent& event) {
    Deflect(ToLocal(event.position) - Vector2(originView->object().localPosition()));
    _dragDelta = event.position - std::exchange(_lastDragPosition, event.position);
    _dragged.Raise(_dragDelta);
}

void Joystick::OnEndDrag(const PointerEvent& event) {
    if (event.pointerId == _touchId)
        EndDrag();
}

void Joystick::EndDrag() {
    SetTouchId(noTouchId);
    _dragDelta = {};
    _dragEnded.Raise();
}

void Joystick::Deflect(Vector2 offset) {
    _dragDir = {};
    if (offset != Vector2()) {
        // With a maxDistance of 100, an offset of (30, 40) gives (0.3, 0.4), and (300, 400), which
        // is 500 long, gives (0.6, 0.8).
        _dragDir = offset / std::max(glm::length(offset), maxDistance);
        // atan2 measures from the right, so 90 is taken off to make up 0; right becomes -90. A
        // zero offset has no direction and keeps the last angle.
        _angle = glm::degrees(std::atan2(_dragDir.y, _dragDir.x)) - 90;
    }
    SceneObject& base = originView->object();
    pointerView->object().SetLocalPosition(base.localPosition() + Vector3(maxDistance * _dragDir, 0));
    base.SetLocalEulerAngles({0, 0, _angle});
}

void Joystick::Update() {
    if (!keyboard || isDragging())
        return;
    const auto held = [](Key arrow, Key letter) { return Input::KeyHeld(arrow) || Input::KeyHeld(letter); };
    const bool right = held(Key::RightArrow, Key::D);
    const bool left = held(Key::LeftArrow, Key::A);
    const bool up = held(Key::UpArrow, Key::W);
    const bool down = held(Key::DownArrow, Key::S);
    // Opposite keys cancel out, and Deflect shortens a diagonal to length 1.
    Deflect(maxDistance * Vector2(right - left, up - down));
    SetTouchId(right || left || up || down ? keyboardTouchId : noTouchId);
}

} // namespace VantorelTools
