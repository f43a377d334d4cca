#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "engine/base/Signal.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerHandlers.h"

namespace VantorelTools {

/// A stick on the screen, driven by a drag on its rectangle or by the arrow keys and W, A, S, D.
class Joystick : public BehaviourHasInstance<Joystick>, public IDragHandler {
public:
    static constexpr int noTouchId = -10;
    static constexpr int keyboardTouchId = -3;

    /// The base stays where it is authored, instead of jumping to where a drag begins.
    bool isFixed = false;
    /// The radius of full deflection, in canvas units.
    float maxDistance = 100;
    /// The base and the knob; direct children.
    Ref<RectTransform> originView;
    Ref<RectTransform> pointerView;
    bool keyboard = true;

    int touchId() const { return _touchId; }
    void SetTouchId(int id);

    bool isMoving() const { return _touchId != noTouchId; }
    /// Only input can move the stick, so any value lets go of it.
    void SetIsMoving(bool) { SetTouchId(noTouchId); }
    bool isDragging() const { return isMoving() && _touchId != keyboardTouchId; }

    /// At most 1 long.
    Vector2 dragDir() const { return _dragDir; }
    /// In degrees, anticlockwise from up.
    float angle() const { return _angle; }
    /// The pointer's last movement, in pixels; Dragged is raised with it.
    Vector2 dragDelta() const { return _dragDelta; }

    Event<Vector2>& Dragged() { return _dragged; }
    Event<>& DragEnded() { return _dragEnded; }

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Start() override { SetTouchId(noTouchId); }
    void Update() override;
    void OnDisable() override { EndDrag(); }

    void SetShown(bool shown);
    void Deflect(Vector2 offset);
    void EndDrag();
    Vector2 ToLocal(Vector2 screenPoint) const {
        return RectTransform::Of(object()).ScreenToLocal(screenPoint);
    }

    int _touchId = noTouchId;
    bool _shown = true;
    Vector2 _lastDragPosition;
    Vector2 _dragDelta;
    Vector2 _dragDir;
    float _angle = 0;
    Signal<Vector2> _dragged;
    Signal<> _dragEnded;

    BOOST_DESCRIBE_CLASS(Joystick, (BehaviourHasInstance<Joystick>),
                         (isFixed, maxDistance, originView, pointerView, keyboard), (), (_shown))
};

} // namespace VantorelTools
