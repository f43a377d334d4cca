/*
 * Turns a touch into at most one swipe and lets coroutines wait for it. Update picks the mouse or
 * else touch 0, stores it, and writes lastSwipe once the touch has moved far enough; the waiting
 * tasks poll that state and reset it when they finish.
 */
#include "game/presentation/InputProcessor.h"

#include "engine/app/Screen.h"
#include "engine/async/Waits.h"
#include "engine/ports/InputEvents.h"

namespace Tarquen {

namespace {

InputProcessor::SwipeType Classify(Vector2 movement) {
    using enum InputProcessor::SwipeType;
    // A movement of (10, 8) has steepness 0.8 and is Up; (10, 2) has 0.2 and is Right; (10, 5)
    // lies between the limits and is None. The 0.001 avoids a division by zero for a vertical
    // movement.
    const float steepness = std::abs(movement.y / (movement.x != 0 ? movement.x : 0.001f));
    if (steepness > 0.7f)
        return movement.y > 0 ? Up : Down;
    if (steepness < 0.3f && movement.x != 0)
        return movement.x > 0 ? Right : Left;
    return None;
}

} // namespace

Task<> InputProcessor::AwaitSwipe(SwipeType swipeType) {
    co_await Until([this, swipeType] { return lastSwipe == swipeType; });
    lastSwipe = SwipeType::None;
}

Task<> InputProcessor::AwaitNoTouch() {
    co_await Until([this] { return !_activeTouch; });
    lastSwipe = SwipeType::None;
}

Vector2 InputProcessor::GetScreenCenterOffset() const {
    return _activeTouch ? _activeTouch->currScreenCoo() / Vector2(Screen::size()) - 0.5f : Vector2();
}

void InputProcessor::Update() {
    const Touch* touch = TouchesManager::instance().GetTouch(MousePointerId);
    if (!touch)
        touch = TouchesManager::instance().GetTouch(0);
    if (!touch) {
        _activeTouch.reset();
        _usedTouch.reset();
        return;
    }

    _activeTouch = *touch;
    const Vector2 movement = touch->currScreenCoo() - touch->startScreenCoo;
    // The serial marks the touch as used even if the movement was classified as None, so a slanted
    // start cannot become a swipe later in the same touch.
    if (_usedTouch != touch->serial && glm::length(movement) > minDistance) {
        lastSwipe = Classify(movement);
        _usedTouch = touch->serial;
    }
}

} // namespace Tarquen
