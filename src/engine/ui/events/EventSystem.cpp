#include "engine/ui/events/EventSystem.h"

#include "engine/app/Input.h"
#include "engine/app/Screen.h"
#include "engine/base/Static.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// How far a press must move to be a drag, as a fraction of the shorter screen side.
constexpr float DragThreshold = 0.02f;

Static<std::vector<Ref<EventSystem>>> dispatchers;

template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    const auto handles = [](Component* each) { return each->enabled() && dynamic_cast<Handler*>(each); };
    while (object && std::ranges::none_of(object->components(), handles))
        object = object->parent();
    return object;
}

bool MovedFarEnough(const PointerEvent& event) {
    const auto shorterSide = static_cast<float>(std::min(Screen::width(), Screen::height()));
    return glm::distance(event.position, event.pressPosition) > DragThreshold * shorterSide;
}

} // namespace

EventSystem* EventSystem::current() {
    std::erase(*dispatchers, nullptr);
    return dispatchers->empty() ? nullptr : dispatchers->front().get();
}

void EventSystem::Awake() {
    dispatchers->emplace_back(this);
}

void EventSystem::OnDisable() {
    while (!_presses.empty())
        End(_presses.back().event.pointerId, false);
    SetFocused({});
}

void EventSystem::DispatchInput() {
    for (const InputEvent& input : Input::events()) {
        if (EventSystem* dispatcher = current(); dispatcher && dispatcher->activeAndEnabled())
            dispatcher->Dispatch(input);
    }
}

void EventSystem::RaycastAll(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    hits.clear();
    for (ScreenLayer* layer : std::views::reverse(ScreenLayer::inDrawOrder())) {
        if (auto* canvas = dynamic_cast<Canvas*>(layer))
            canvas->Raycast(screenPoint, hits);
    }
}

void EventSystem::SetFocused(const Ref<SceneObject>& object) {
    if (_focused.identity() == object.identity())
        return;
    SendToHandlers(std::exchange(_focused, object), &IKeyboardHandler::OnFocusChanged, false);
    SendToHandlers(object, &IKeyboardHandler::OnFocusChanged, true);
}

void EventSystem::Dispatch(const InputEvent& input) {
    if (const auto* pointer = std::get_if<PointerInput>(&input)) {
        if (pointer->action == PointerInput::Action::Down)
            Begin(*pointer);
        else
            Move(*pointer);
        if (pointer->action == PointerInput::Action::Up)
            End(pointer->id, true);
    } else if (const auto* scroll = std::get_if<ScrollInput>(&input)) {
        SceneObject* target = NearestWith<IScrollHandler>(TopmostAt(Input::mousePosition()));
        SendToHandlers(target, &IScrollHandler::OnScroll, scroll->delta);
    } else if (const auto* key = std::get_if<KeyInput>(&input); key && key->down) {
        SendToHandlers(Ref(_focused), &IKeyboardHandler::OnKey, key->key);
    } else if (const auto* typed = std::get_if<TextInput>(&input)) {
        SendToHandlers(Ref(_focused), &IKeyboardHandler::OnTextTyped, typed->text);
    }
}

void EventSystem::Begin(const PointerInput& pointer) {
    // The release of an earlier press may have been lost while the application was paused.
    End(pointer.id, false);

    SceneObject* hit = TopmostAt(pointer.position);
    const Press press{{pointer.id, pointer.position, {}, pointer.position},
                      NearestWith<IPressHandler>(hit),
                      NearestWith<IDragHandler>(hit)};
    _presses.push_back(press);
    SetFocused(NearestWith<IKeyboardHandler>(hit));
    SendToHandlers(press.pressed, &IPressHandler::OnPointerDown, press.event);
}

void EventSystem::Move(const PointerInput& pointer) {
    Press* tracked = FindPress(pointer.id);
    if (!tracked || tracked->event.position == pointer.position)
        return;
    tracked->event.delta = pointer.position - std::exchange(tracked->event.position, pointer.position);

    // Handlers get a copy, as one of them may disable the dispatcher and so end every press.
    const Press press = *tracked;
    if (!press.dragging) {
        if (!press.draggable || !MovedFarEnough(press.event))
            return;
        tracked->dragging = true;
        if (press.pressed != press.draggable)
            SendToHandlers(std::exchange(tracked->pressed, {}), &IPressHandler::OnPointerUp, press.event);
        SendToHandlers(press.draggable, &IDragHandler::OnBeginDrag, press.event);
    }
    SendToHandlers(press.draggable, &IDragHandler::OnDrag, press.event);
}

void EventSystem::End(int pointerId, bool mayClick) {
    Press* tracked = FindPress(pointerId);
    if (!tracked)
        return;
    const Press press = std::move(*tracked);
    _presses.erase(_presses.begin() + (tracked - _presses.data()));

    const bool clicked =
        mayClick && press.pressed == NearestWith<IPressHandler>(TopmostAt(press.event.position));
    SendToHandlers(press.pressed, &IPressHandler::OnPointerUp, press.event);
    if (clicked)
        SendToHandlers(press.pressed, &IPressHandler::OnPointerClick, press.event);
    if (press.dragging)
        SendToHandlers(press.draggable, &IDragHandler::OnEndDrag, press.event);
}

EventSystem::Press* EventSystem::FindPress(int pointerId) {
    const auto press =
        std::ranges::find(_presses, pointerId, [](const Press& each) { return each.event.pointerId; });
    return press == _presses.end() ? nullptr : &*press;
}

SceneObject* EventSystem::TopmostAt(Vector2 screenPoint) {
    RaycastAll(screenPoint, _hits);
    return _hits.empty() ? nullptr : _hits.front().get();
}

} // namespace Engine
