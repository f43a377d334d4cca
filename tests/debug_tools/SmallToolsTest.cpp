/*
 * Drives immediate-mode controls through the real Dear ImGui with simulated pointer and text
 * input, and checks named stopwatches against a clock that advances by a fixed step. The component
 * draws its controls on update and keeps what they hand back, so a click or a key shows up in its
 * fields once the input has been processed.
 */
#include "debug_tools/gui/GUIUtils.h"
#include "debug_tools/performance/StopWatchByName.h"
#include "platform/DearImGui.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using namespace VantorelTools;

enum class Gear { Low, High };
BOOST_DESCRIBE_ENUM(Gear, Low, High)

class DeveloperScreen : public Component {
public:
    Gear gear = Gear::Low;
    int laps = 3;
    bool changed = false;

private:
    void Update() override {
        gear = GUIUtils::Toolbar(gear, 200);
        GUIUtils::IntField("Laps", laps, changed, 150);
        GUIUtils::URL("Open the manual", "https://example.com/manual");
    }

    BOOST_DESCRIBE_CLASS(DeveloperScreen, (Component), (), (), ())
};

class SmallTools : public SceneTest {
protected:
    /// Counted from the top-left corner, as the controls are laid out.
    void Click(float x, float y) {
        // Pointer input counts y from the bottom edge, so the distance from the top is taken off
        // the display height.
        const Vector2 point(x, platform.display.pixels.y - y);
        Send(PointerInput{PointerInput::Action::Move, MousePointerId, point});
        TapAt(point);
    }
};

TEST_F(SmallTools, ImmediateControlsWorkThroughTheRealLibrary) {
    DearImGui gui;
    ports().immediateGui = &gui;
    const auto& screen = SceneObject::Create("Screen").AddComponent<DeveloperScreen>();
    Step(3);

    Click(160, 17);
    EXPECT_EQ(screen.gear, Gear::High);

    // The field holds 3; a typed 0 lands behind it and makes 30, while the letter x leaves the
    // number alone.
    Click(170, 40);
    Send(TextInput{"0"});
    EXPECT_EQ(screen.laps, 30);
    Send(TextInput{"x"});
    EXPECT_EQ(screen.laps, 30);
    EXPECT_TRUE(screen.changed);

    Click(50, 63);
    EXPECT_THAT(platform.urlOpener.opened, testing::ElementsAre("https://example.com/manual"));
}

TEST_F(SmallTools, NamedStopwatchesSumTheirSections) {
    platform.statistics.stopwatchStep = 0.25;
    StopWatchByName::Start("short");
    StopWatchByName::StopStart("short", "long");
    EXPECT_EQ(StopWatchByName::GetMs("long"), -1);
    EXPECT_THROW(StopWatchByName::Stop("short"), InvalidOperationError);
    // Ends the first section of "long" and opens its second; at 0.25 s each, the two sum to 0.5 s.
    StopWatchByName::StopStart("long", "long");
    StopWatchByName::Stop("long");

    StopWatchByName::Log();
    EXPECT_THAT(messages, testing::ElementsAre("long 0.5s x2\nshort 0.25s x1"));
}

} // namespace
} // namespace Testing
