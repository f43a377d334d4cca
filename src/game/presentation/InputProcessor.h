#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/touch/TouchesManager.h"
#include "engine/async/Task.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Reads swipes from the mouse or the first finger, one for each touch.
class InputProcessor : public BehaviourHasInstance<InputProcessor> {
public:
    enum class SwipeType { None, Up, Down, Right, Left };
    BOOST_DESCRIBE_NESTED_ENUM(SwipeType, None, Up, Down, Right, Left)

    SwipeType lastSwipe = SwipeType::None;
    /// In pixels.
    float minDistance = 10;

    const std::optional<Touch>& ActiveTouch() const { return _activeTouch; }

    /// Both forget the last swipe when they end.
    Task<> AwaitSwipe(SwipeType swipeType);
    Task<> AwaitNoTouch();

    /// Where the active touch is, from -0.5 to 0.5 across the screen; zero without one.
    Vector2 GetScreenCenterOffset() const;

private:
    void Update() override;

    /// The serial of the touch that has made its swipe.
    std::optional<unsigned> _usedTouch;
    std::optional<Touch> _activeTouch;

    BOOST_DESCRIBE_CLASS(InputProcessor, (BehaviourHasInstance<InputProcessor>), (lastSwipe, minDistance), (),
                         ())
};

} // namespace Tarquen
