#pragma once

#include "core/scene/BehaviourSingleton.h"
#include "engine/base/Signal.h"
#include "engine/render/Camera.h"

namespace VantorelTools {

/// One finger, or the mouse, from the moment it came down. Screen positions are pixels.
class Touch {
public:
    /// The finger's id, or -1 for the mouse.
    int id;
    Vector3 startWorldCoo;
    Vector2 startScreenCoo;
    /// Seen in this frame's input.
    bool exists = false;
    /// Tells it from earlier touches with the same id.
    unsigned serial = 0;

    Touch(int id, Vector2 screenCoo, Vector3 startWorldCoo)
        : id(id), startWorldCoo(startWorldCoo), startScreenCoo(screenCoo), _currScreenCoo(screenCoo) {}

    Vector2 currScreenCoo() const { return _currScreenCoo; }
    /// Since the previous frame.
    Vector2 deltaScreenCoo() const { return _deltaScreenCoo; }

    void ChangeCurrScreenCoo(Vector2 curr) { _deltaScreenCoo = curr - std::exchange(_currScreenCoo, curr); }

private:
    Vector2 _deltaScreenCoo;
    Vector2 _currScreenCoo;
};

/// Tracks the fingers. When one lifts, all are dropped, and those still down begin anew in the next frame.
class TouchesManager : public BehaviourSingleton<TouchesManager> {
public:
    /// The main camera when unset.
    Ref<Camera> worldCamera;
    bool inputEnabled = true;

    const std::vector<Touch>& touches() const { return _touches; }

    /// Null when there is none. Like the result of AddTouch, it is good until the list changes.
    Touch* GetTouch(int id);
    Touch& AddTouch(int id, Vector2 screenPos);

    /// Raised just before each touch is added.
    Event<>& onInputDown() { return _onInputDown; }

private:
    void Start() override;
    void Update() override;
    void Track(int id, Vector2 screenPos);

    std::vector<Touch> _touches;
    unsigned _lastSerial = 0;
    Signal<> _onInputDown;

    BOOST_DESCRIBE_CLASS(TouchesManager, (BehaviourSingleton<TouchesManager>), (worldCamera, inputEnabled),
                         (), ())
};

} // namespace VantorelTools
