#pragma once

#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// Turns pointer and key input into the events of the interface. A scene needs one; while it is disabled
/// nothing can be pressed.
class EventSystem final : public Component {
public:
    /// The first of the scene, enabled or not; null when there is none.
    static EventSystem* current();

    /// For the Application: hands this frame's input to the current dispatcher.
    static void DispatchInput();

    /// Replaces `hits` by the objects whose graphics lie under a screen point, the topmost first.
    static void RaycastAll(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits);

    /// The object that hears the keyboard, if any. A press moves the focus to what it hits.
    const Ref<SceneObject>& focused() const { return _focused; }
    void SetFocused(const Ref<SceneObject>& object);

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggable;
        bool dragging = false;
    };

    void Awake() override;
    void OnDisable() override;

    void Dispatch(const InputEvent& input);
    void Begin(const PointerInput& pointer);
    void Move(const PointerInput& pointer);
    void End(int pointerId, bool mayClick);
    Press* FindPress(int pointerId);
    SceneObject* TopmostAt(Vector2 screenPoint);

    std::vector<Press> _presses;
    std::vector<Ref<SceneObject>> _hits;
    Ref<SceneObject> _focused;

    BOOST_DESCRIBE_CLASS(EventSystem, (Component), (), (), ())
};

} // namespace Engine
