/*
 * Turns the platform's events into per-frame state that can be queried at any point of the frame.
 * BeginFrame clears the last frame's edges, polls the new events and folds pointers and keys into
 * one shared state, through Track and ButtonState::Set; the query functions only read it. The
 * spans from events() and fingers() view vectors that BeginFrame changes, so take them anew each
 * frame.
 */
#include "engine/app/Input.h"

#include "engine/base/Static.h"

#include <algorithm>
#include <array>

namespace Engine::Input {

namespace {

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;

    void BeginFrame() { pressed = released = false; }

    // Marks an edge only when the level changes, so a repeated down gives no second press. A down
    // and an up within one frame leave `held` false with `pressed` and `released` both true.
    void Set(bool down) {
        if (std::exchange(held, down) != down)
            (down ? pressed : released) = true;
    }
};

struct State {
    std::vector<InputEvent> events;
    std::vector<Finger> fingers;
    Vector2 mousePosition;
    ButtonState mouse;
    std::array<ButtonState, static_cast<std::size_t>(Key::Count)> keys;
};

Static<State> state;

ButtonState& StateOf(Key key) {
    return state->keys.at(static_cast<std::size_t>(key));
}

void Track(const PointerInput& pointer) {
    using enum PointerInput::Action;
    std::vector<Finger>& fingers = state->fingers;
    // Tested before the list changes, so the touch of a first finger already places the mouse.
    // With fingers 1 and 2 down, moving 2 leaves the position alone.
    if (pointer.id == MousePointerId || fingers.empty() || fingers.front().id == pointer.id)
        state->mousePosition = pointer.position;
    if (pointer.id == MousePointerId) {
        if (pointer.action != Move)
            state->mouse.Set(pointer.action == Down);
        return;
    }

    const auto finger = std::ranges::find(fingers, pointer.id, &Finger::id);
    if (finger == fingers.end()) {
        if (pointer.action == Down)
            fingers.push_back({pointer.id, pointer.position});
    } else if (pointer.action == Up) {
        fingers.erase(finger);
    } else {
        finger->position = pointer.position;
    }
    // Lifting one of two fingers gives no release; only the last one does.
    state->mouse.Set(!fingers.empty());
}

} // namespace

std::span<const InputEvent> events() {
    return state->events;
}

std::span<const Finger> fingers() {
    return state->fingers;
}

Vector2 mousePosition() {
    return state->mousePosition;
}

bool mouseHeld() {
    return state->mouse.held;
}

bool mousePressed() {
    return state->mouse.pressed;
}

bool mouseReleased() {
    return state->mouse.released;
}

bool KeyHeld(Key key) {
    return StateOf(key).held;
}

bool KeyPressed(Key key) {
    return StateOf(key).pressed;
}

bool KeyReleased(Key key) {
    return StateOf(key).released;
}

void BeginFrame() {
    state->mouse.BeginFrame();
    std::ranges::for_each(state->keys, &ButtonState::BeginFrame);
    state->events.clear();
    ports().input->Poll(state->events);
    for (const InputEvent& event : state->events) {
        if (const auto* pointer = std::get_if<PointerInput>(&event))
            Track(*pointer);
        else if (const auto* key = std::get_if<KeyInput>(&event))
            StateOf(key->key).Set(key->down);
    }
}

} // namespace Engine::Input
