#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// Offers the presses on its object as events.
class EventTrigger : public Component, public IPressHandler {
public:
    Event<const PointerEvent&>& onPointerDown() { return _down; }
    Event<const PointerEvent&>& onPointerUp() { return _up; }

    void OnPointerDown(const PointerEvent& event) override { _down.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { _up.Raise(event); }

private:
    Signal<const PointerEvent&> _down;
    Signal<const PointerEvent&> _up;

    BOOST_DESCRIBE_CLASS(EventTrigger, (Component), (), (), ())
};

} // namespace Engine
