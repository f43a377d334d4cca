#pragma once

#include "engine/ui/events/EventSystem.h"
#include "scenes/kit/Controls.h"
#include "support/Driver.h"

namespace Testing {

using namespace Tarquen;
namespace Anchor = Kit::Anchor;

/// A running scene with an event dispatcher and an empty canvas, on which a unit is a pixel.
class InterfaceTest : public SceneTest {
protected:
    EventSystem& dispatcher = SceneObject::Create("EventSystem").AddComponent<EventSystem>();
    SceneObject& canvas = Kit::Overlay(SceneObject::Create("Canvas"), Depth::Interface);

    /// Adds a component that wakes only after `configure` has set its fields.
    template <class T>
    static T& Add(SceneObject& object, const std::type_identity_t<std::function<void(T&)>>& configure) {
        Ref<T> component;
        Scene::BuildWhole([&] { configure(*(component = object.AddComponent<T>())); });
        return *component;
    }

    void Press(Vector2 at, int id = MousePointerId) {
        Send(PointerInput{PointerInput::Action::Down, id, at});
    }
    void MoveTo(Vector2 at, int id = MousePointerId) {
        Send(PointerInput{PointerInput::Action::Move, id, at});
    }
    void Release(Vector2 at, int id = MousePointerId) {
        Send(PointerInput{PointerInput::Action::Up, id, at});
    }

    /// Where the object lies on the screen after another frame, rounded to whole pixels.
    Rect Box(std::string_view path) {
        Step();
        const Rect box = Shown(path).RequireComponent<RectTransform>().screenRect();
        return {glm::round(box.min), glm::round(box.max)};
    }
};

} // namespace Testing

namespace Engine {

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << fmt::format("({}, {})-({}, {})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

} // namespace Engine
