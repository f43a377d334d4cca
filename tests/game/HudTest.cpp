/*
 * Plays races and opens windows to check the buttons, hints, progress bar and layout on screen.
 * The fixture starts the game, and tests tap by object path, step time until the racers reach a
 * zone, then look at what is shown or measure its rectangle. The layout tests change the display's
 * size in the running game and measure again after each tap.
 */
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/views/TarquenLevelsView.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class Hud : public GameTest {
protected:
    Hud() { StartGame(); }

    void RunInto(LevelSegmentType zone) {
        // A failed ASSERT ends this helper alone; the test that called it goes on.
        ASSERT_TRUE(StepUntil([zone] { return racers().GetZoneType() == zone; }));
    }
};

TEST_F(Hud, PromptPlayEarnsThreeStarsSlowPlayFewerAndNoPlayStallsAtAWall) {
    for (const double framesPerSecond : {30, 144}) {
        SCOPED_TRACE(framesPerSecond);
        // The same play is judged at 30 and at 144 frames a second, so a result that hangs on the
        // frame length fails in one of the two.
        frameTime = 1s / framesPerSecond;
        Race(100ms);
        EXPECT_EQ(levels().winStarsCount(), 3);
        TarquenRoot::instance()->ResetWorld();
        Race(1500ms);
        EXPECT_LT(levels().winStarsCount(), 3);

        TarquenRoot::instance()->ResetWorld();
        levels().SetLocation(1);
        Tap("Play");
        RunInto(LevelSegmentType::Wall);
        // With no button pressed the racer must stand still at the wall, so its position is
        // compared exactly after two more seconds.
        const float stoppedAt = racers().player().x;
        Step(2s);
        EXPECT_EQ(racers().player().x, stoppedAt);
        TarquenRoot::instance()->ResetWorld();
    }
}

TEST_F(Hud, CurrentTypesButtonIsMarkedAndTheHintLightsTheOneToPress) {
    EXPECT_FALSE(IsShown("Race"));
    Tap("Play");
    RunInto(LevelSegmentType::Water);
    EXPECT_TRUE(IsShown("Swim/Hint") && IsShown("Run/Current"));

    Tap("Swim");
    EXPECT_FALSE(IsShown("Hint") || IsShown("Run/Current"));
    EXPECT_TRUE(IsShown("Swim/Current"));
    EXPECT_EQ(Shown("Swim").localScale().x, 1.3f);
    EXPECT_FALSE(Shown("Swim").RequireComponent<Button>().interactable());

    RunInto(LevelSegmentType::Road);
    EXPECT_TRUE(IsShown("Run/Hint"));
    // Run was hinted on the road but not pressed, so Swim is still the current type and the second
    // water calls for no hint.
    RunInto(LevelSegmentType::Water);
    EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(Hud, TheCurrentTypesGrownButtonStaysInsideItsTrayOnEveryScreen) {
    const auto inside = [](const Rect& inner, const Rect& outer) {
        // Shared edges count as inside, so a frame that exactly fills its tray passes.
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    Tap("Play");
    for (const Vector2Int& pixels : {Vector2Int{540, 960}, {960, 540}, {200, 200}, {1080, 1920}}) {
        platform.display.pixels = pixels;
        WaitFor("Tray");
        for (const std::string type : {"Swim", "Jump", "Run"}) {
            SCOPED_TRACE(fmt::format("{0} on {1}x{2}", type, pixels.x, pixels.y));
            Tap("Race/" + type);
            ASSERT_TRUE(IsShown(type + "/Current"));
            const Rect tray = RectOf("Tray/Plate");
            EXPECT_TRUE(inside(RectOf(type + "/Current/Frame"), tray));
            // The tray itself must also fit the screen, a rectangle from the origin to the size in
            // pixels; otherwise a button could be inside the tray and still be cut off.
            EXPECT_TRUE(inside(tray, Rect{{}, pixels}));
        }
    }
}

TEST_F(Hud, ThePlayPauseButtonKeepsClearOfTheWindowsOnEveryScreen) {
    const auto apart = [](const Rect& a, const Rect& b) {
        // Two rectangles are apart once a gap on either axis parts them; touching edges count as
        // apart.
        return a.max.x <= b.min.x || b.max.x <= a.min.x || a.max.y <= b.min.y || b.max.y <= a.min.y;
    };
    for (const Vector2Int& pixels : {Vector2Int{540, 960}, {960, 540}, {1080, 1920}}) {
        platform.display.pixels = pixels;
        for (const std::string window : {"Skins", "Settings"}) {
            SCOPED_TRACE(fmt::format("{0} on {1}x{2}", window, pixels.x, pixels.y));
            Tap("Menu/" + window);
            WaitFor(window + "Window");
            Step(1s);
            EXPECT_TRUE(apart(RectOf("PlayPause/Overlay"), RectOf(window + "Window/Card/Frame")));
            Tap(window + "Window/Close");
            Step(1s);
        }
    }
}

TEST_F(Hud, HintIsSilentAlsoOnPressesInARunThatStartsPastTheEarlyLevels) {
    levels().SetLocation(3);
    Restart();
    WaitFor("Menu");
    Tap("Play");
    ASSERT_TRUE(StepUntil([] { return racers().GetZoneType() != LevelSegmentType::Road; }));
    EXPECT_FALSE(IsShown("Hint"));
    // Presses a button that does not answer the zone, Jump in water for example, since a wrong
    // press is when a hint would be most expected.
    Tap(racers().GetZoneType() == LevelSegmentType::Water ? "Jump" : "Swim");
    EXPECT_FALSE(IsShown("Hint"));
}

TEST_F(Hud, BarGlidesAfterItsRacerAsFarAsTheFinish) {
    Tap("Play");
    Step(1s);
    const Slider& bar = Shown("Progress/Player").RequireComponent<Slider>();
    // The bar's range ends at the finish position, so its value is in the same units as the
    // racer's x. The next checks can therefore compare them directly: the bar trails, but by less
    // than one unit.
    EXPECT_EQ(bar.maxValue(), TarquenLevelsView::instance()->shownLocationView()->finishPos);
    EXPECT_LT(bar.value(), racers().player().x);
    EXPECT_GT(bar.value(), racers().player().x - 1);
}

} // namespace
} // namespace Testing
