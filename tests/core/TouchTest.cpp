/*
 * Sends finger, mouse and key input through the interface and checks what the touch manager, the
 * touch markers, the drag detector and the joystick make of it. A press without a finger number is
 * the mouse, whose touch has the id -1. Positions are screen pixels, and times advance only
 * through Step.
 */
#include "core/touch/TouchMovedRecently.h"
#include "scenes/screens/TouchScreens.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

using Touches = InterfaceTest;

TEST_F(Touches, LiftingOneFingerDropsAllAndTheOtherBeginsAnew) {
    TouchesManager& manager = TouchesManager::instance();
    int downs = 0;
    manager.onInputDown().Subscribe([&] { ++downs; });
    Press({10, 10}, 0);
    Press({200, 200}, 1);
    EXPECT_EQ(manager.GetTouch(1)->deltaScreenCoo(), Vector2());
    MoveTo({206, 208}, 1);
    EXPECT_EQ(manager.GetTouch(1)->deltaScreenCoo(), Vector2(6, 8));

    // Lifting one finger clears the other as well. On the next step the finger still down starts
    // again where it now is, which makes the third "down" after the two presses.
    Release({10, 10}, 0);
    EXPECT_TRUE(manager.touches().empty());
    Step();
    EXPECT_EQ(manager.GetTouch(1)->startScreenCoo, Vector2(206, 208));
    EXPECT_EQ(downs, 3);

    manager.inputEnabled = false;
    Step();
    EXPECT_TRUE(manager.touches().empty());
}

TEST_F(Touches, MarkerFollowsTheMouseAndGoesBackToThePool) {
    Ref<TouchesView> view;
    Scene::BuildWhole([&] { view = Screens::BuildTouchMarkers(); });
    view->showTouches = true;
    for (int round = 0; round < 3; ++round) {
        Press({100, 100});
        MoveTo({300, 400});
        EXPECT_NE(TouchesManager::instance().GetTouch(-1), nullptr);
        EXPECT_EQ(Box("TouchMarker").center(), Vector2(300, 400));
        Release({300, 400});
        Step(300ms);
        EXPECT_FALSE(IsShown("TouchMarker"));
    }
    // Three rounds leave no more children than the pool needs, so the markers are reused.
    EXPECT_EQ(view->object().children().size(), 2u);
}

TEST_F(Touches, OnlyAPressThatMovedFarEnoughCountsAsARecentDrag) {
    platform.display.pixels = {1080, 1920};
    const auto& detector = canvas.AddComponent<TouchMovedRecently>();
    Press({100, 100});
    // On this screen 32 pixels are too few and 33 are enough.
    MoveTo({132, 100});
    EXPECT_FALSE(detector.movedRecently());
    MoveTo({133, 100});
    Release({133, 100});
    Step(150ms);
    EXPECT_TRUE(detector.movedRecently());
    // The drag is still recent 150 ms after the release and no longer at 250 ms.
    Step(100ms);
    EXPECT_FALSE(detector.movedRecently());
}

TEST_F(Touches, JoystickFollowsTheFingerThatTookItOrElseTheKeys) {
    Joystick& joystick = Screens::BuildJoystick(canvas);
    joystick.maxDistance = 100;
    int ends = 0;
    joystick.DragEnded().Subscribe([&] { ++ends; });
    Press({100, 100}, 0);
    MoveTo({200, 100}, 0);
    MoveTo({250, 100}, 0);
    // The drag counts from (200, 100), where the first move brought it: 50 of 100 pixels is 0.5.
    EXPECT_EQ(joystick.dragDir(), Vector2(0.5f, 0));
    EXPECT_EQ(joystick.angle(), -90);
    // The finger is 300 pixels away, but the knob stops at the maximum of 100.
    MoveTo({200, 400}, 0);
    EXPECT_EQ(CenterOf("Knob"), Vector2(200, 200));

    // A second finger neither takes over the stick nor ends the drag.
    Press({10, 10}, 1);
    Release({90, 10}, 1);
    EXPECT_EQ(joystick.touchId(), 0);
    Release({200, 400}, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsShown("Base"));

    Send(KeyInput{Key::W, true});
    Send(KeyInput{Key::RightArrow, true});
    Press({100, 100});
    MoveTo({300, 100});
    // While keys are held, the mouse does not get the stick.
    EXPECT_EQ(joystick.touchId(), Joystick::keyboardTouchId);
    // Two keys give a diagonal of length 1, not 1.41.
    EXPECT_NEAR(glm::length(joystick.dragDir()), 1, 0.001f);
    EXPECT_NEAR(joystick.angle(), -45, 0.001f);
}

} // namespace
} // namespace Testing
