/*
 * Checks the layout components against a pretended device and screen by reading back the boxes and
 * scales they produce. The tests build small element trees on the fixture's canvas, change the
 * screen, orientation or visibility, and compare the result with hand-computed numbers. Where no
 * pixels are set, the numbers rest on a canvas 540 wide and 960 high.
 */
#include "support/InterfaceTest.h"
#include "ui/layout/LayoutHelpers.h"
#include "ui/layout/NotchRects.h"
#include "ui/layout/ScreenSettings.h"

namespace Testing {
namespace {

using LayoutHelpers = InterfaceTest;

TEST_F(LayoutHelpers, RectanglesKeepClearOfTheNotchWhereverItIs) {
    platform.device.pretended.model = "iPhone11,2";
    platform.display.pixels = {1080, 1920};
    // The fractional left margin of 2.5 is reported as 2. The safe area leaves just 20 pixels at
    // the top, yet the notch box below is 90 deep, so its depth does not come from this rectangle.
    platform.display.pretendedSafeArea = Rect{{2.5f, 34}, {1080, 1900}};
    EXPECT_EQ(ScreenSettings::margins().bottomMargin, 34);
    EXPECT_EQ(ScreenSettings::margins().leftMargin, 2);

    Step();
    Kit::Group(canvas, "Safe").With<SafeRect>();
    Kit::Group(canvas, "Notch").With<NotchRect>();
    Kit::Group(canvas, "Shifted").With<TopShiftForNotch>();
    EXPECT_EQ(Box("Notch"), (Rect{{0, 1830}, {1080, 1920}}));
    EXPECT_EQ(Box("Shifted"), (Rect{{0, 0}, {1080, 1830}}));

    using enum ScreenOrientation;
    // The 90 pixel strip follows the notch to the top, bottom, left or right edge; on the right,
    // 1080 - 90 leaves 990. An unknown orientation is treated like LandscapeRight.
    const std::pair<ScreenOrientation, Rect> cases[] = {
        {Portrait, {{0, 0}, {1080, 1830}}},       {PortraitUpsideDown, {{0, 90}, {1080, 1920}}},
        {LandscapeLeft, {{90, 0}, {1080, 1920}}}, {LandscapeRight, {{0, 0}, {990, 1920}}},
        {Unknown, {{0, 0}, {990, 1920}}},
    };
    for (const auto& [orientation, expected] : cases) {
        platform.display.pretendedOrientation = orientation;
        EXPECT_EQ(Box("Safe"), expected);
    }
}

TEST_F(LayoutHelpers, ScaleDownShrinksOnlyWhatSticksOut) {
    const auto scaleOf = [&](float width, float x) {
        const auto child = Kit::Group(canvas, "Child").Size(width, 10).At(Anchor::Center, {x, 0});
        return child.With<ScaleDownToFitInParent>().object().localScale().x;
    };
    EXPECT_EQ(scaleOf(100, 0), 1);
    EXPECT_EQ(scaleOf(1080, 0), 0.5f);
    // The centre lies 220 left of the middle, which leaves 270 - 220 = 50 to the edge for a half
    // width of 200, hence 50 / 200.
    EXPECT_EQ(scaleOf(400, -220), 0.25f);
}

TEST_F(LayoutHelpers, TwinIsChosenByTheShapeOfTheScreenAndMayBeUnset) {
    // No vertical twin is set, so on the upright screen the follower keeps its own size.
    const auto follower = Kit::Group(canvas, "Follower").Size(10, 10).With<OrientationFromRect>();
    follower->horizontal = Kit::Group(canvas, "Twin").Size(80, 40).At(Anchor::Left, {100, 0});
    EXPECT_EQ(Box("Follower").width(), 10);
    platform.display.pixels = {960, 540};
    EXPECT_EQ(Box("Follower"), Box("Twin"));
}

TEST_F(LayoutHelpers, UpdaterOnALayoutArrangesItAtOnceAndAHiddenElementLeavesNoGap) {
    const auto column = Kit::Column(canvas, "Column", {.spacing = 0, .alignment = Anchor::Top});
    const auto first = Kit::Row(column, "First").Height(100).With<DisablableLayoutElement>();
    first->shownParent = Kit::Group(first, "Inside");
    const auto second = Kit::Group(column, "Second").Height(100);

    column.With<NestedLayoutsUpdater>();
    // The box is read without a step in between, so adding the updater must itself have arranged
    // the column: 960 - 100 = 860.
    EXPECT_EQ(second->screenRect().max.y, 860);

    first->SetShown(false);
    EXPECT_FALSE(IsShown("Inside"));
    EXPECT_EQ(Box("Second").max.y, 960);
}

} // namespace
} // namespace Testing
