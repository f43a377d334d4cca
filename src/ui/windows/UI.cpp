/*
 * Decides whether the interface takes presses: a switch and a frame count must both allow it. The
 * state sits in the static gate, apart from the UI object. That object's Update counts the frames
 * and passes the verdict to the event system.
 */
#include "ui/windows/UI.h"

#include "engine/base/Static.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"

namespace VantorelTools {

namespace {

struct Gate {
    Ref<UI> instance;
    std::int64_t currFrame = 0;
    std::int64_t minPressingFrame = 0;
    Ref<EventSystem> eventSystem;
    bool pressEnabled = true;
};

Static<Gate> gate;

} // namespace

void UI::EnsureInited() {
    if (!gate->instance)
        SceneObject::Create("UI").AddComponent<UI>();
}

bool UI::pressEnabled() {
    return gate->currFrame >= gate->minPressingFrame && gate->pressEnabled;
}

void UI::SetPressEnabled(bool value) {
    if (std::exchange(gate->pressEnabled, value) != value)
        EnsureInited();
}

void UI::DelayPressing(int frames) {
    // Without the object the count stands still and the delay would never end.
    EnsureInited();
    // A delay of 2 at frame 10 blocks presses until the count reaches 12.
    gate->minPressingFrame = gate->currFrame + frames;
}

void UI::UpdateEventSystem() {
    if (!gate->eventSystem)
        gate->eventSystem = EventSystem::current();
    if (gate->eventSystem)
        gate->eventSystem->SetEnabled(pressEnabled());
}

void UI::Awake() {
    gate->instance = this;
}

void UI::Update() {
    ++gate->currFrame;
    UpdateEventSystem();
}

} // namespace VantorelTools
