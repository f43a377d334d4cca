#pragma once

#include "engine/base/Guarded.h"
#include "engine/ports/InputEvents.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Positions are screen pixels; RectTransform::ScreenToLocal takes them into a rectangle.
struct PointerEvent {
    int pointerId = MousePointerId;
    Vector2 position;
    /// Since the pointer's previous event.
    Vector2 delta;
    Vector2 pressPosition;
};

// A pointer event goes to the nearest object, from the one that was hit upwards, that has an enabled
// component of the fitting interface, and there to every such component.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// Ends every press, also one that turned into the drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the pointer was released over the object it pressed.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;

    /// In notches of the wheel.
    virtual void OnScroll(Vector2 delta) = 0;
};

/// Hears the keyboard while its object has the focus.
class IKeyboardHandler {
public:
    virtual ~IKeyboardHandler() = default;

    virtual void OnKey(Key key) = 0;
    virtual void OnTextTyped(const std::string& text) = 0;
    virtual void OnFocusChanged(bool focused) = 0;
};

/// Calls `method` on every running component of `target` that has it. A handler's error is logged.
template <class Handler, class... Parameters, class... Args>
void SendToHandlers(const Ref<SceneObject>& target, void (Handler::*method)(Parameters...),
                    const Args&... args) {
    // By index and through the Ref, as a handler may add components or destroy the object.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        Component* component = target->components()[i];
        if (auto* handler = dynamic_cast<Handler*>(component); handler && component->activeAndEnabled())
            Guarded([&] { (handler->*method)(args...); });
    }
}

} // namespace Engine
