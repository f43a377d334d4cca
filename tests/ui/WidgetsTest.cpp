/*
 * Drives the small interface widgets through simulated taps, presses and drags, and checks what is
 * shown, which changes are reported and how objects are placed. A typical test builds the widget
 * on the canvas, wires its references, acts as the user and then steps time before looking.
 * Stopping game time separates widgets that animate in game time from those that run in real time.
 */
#include "support/InterfaceTest.h"
#include "ui/widgets/Billboard.h"
#include "ui/widgets/ButtonScale.h"
#include "ui/widgets/FingerTrailView.h"
#include "ui/widgets/ImgAndShadow.h"
#include "ui/widgets/InternetProgressView.h"
#include "ui/widgets/MultiplierButtonView.h"
#include "ui/widgets/RadioButtons.h"
#include "ui/widgets/SettingsViews.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/UIUnderPos.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using Widgets = InterfaceTest;

TEST_F(Widgets, ButtonScalesWhilePressedInGameTimeAndRecoversWhenHiddenMeanwhile) {
    SceneObject& button = Kit::FlatButton(canvas, "Button", "").With<ButtonScale>();
    Time::SetTimeScale(0);
    Press(CenterOf("Button"));
    EXPECT_EQ(button.localScale().x, 1);
    Time::SetTimeScale(1);
    Step(3);
    EXPECT_EQ(button.localScale().x, 1.2f);

    // The release happens while the button is inactive. Its scale must still be back to 1 after it
    // is shown again, instead of staying at the pressed 1.2.
    button.SetActive(false);
    Release({});
    button.SetActive(true);
    Step();
    EXPECT_EQ(button.localScale().x, 1);
}

TEST_F(Widgets, SwitchShowsAndFlipsItsValue) {
    // A rate of 45 counts as off, as the hidden "On" shows. Switching on and off again ends at 30
    // rather than returning to 45.
    Time::SetTargetFrameRate(45);
    const auto row = Kit::Group(canvas, "Row");
    auto& view = Add<HighFPSSettingsView>(row, [&](auto& it) { Kit::Switch(row, "Switch", it); });
    std::vector<bool> heard;
    view.onValueChanged().Subscribe([&](bool on) { heard.push_back(on); });
    EXPECT_FALSE(IsShown("On"));

    Tap("Switch");
    EXPECT_TRUE(IsShown("On") && !IsShown("Off"));
    Tap("Switch");
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(Widgets, RadioGroupReportsOnlyTheUsersChanges) {
    const auto column = Kit::Column(canvas, "Column");
    auto& radio = Add<RadioButtons>(column, [&](auto& it) {
        for (const char* name : {"A", "B", "C"})
            it.toggles.push_back(Kit::Toggle(column, name, name));
        // A toggle that was on beforehand does not survive the group's start: the group begins
        // with none selected.
        it.toggles[0]->SetIsOn(true);
    });
    std::vector<int> heard;
    radio.onToggleIndChanged().Subscribe([&](int ind) { heard.push_back(ind); });
    EXPECT_FALSE(radio.toggles[0]->isOn());

    // Selecting from code moves the selection without a report. The user's tap on C then turns B
    // off and reports 2, and a second tap on C clears the selection, reported as -1.
    radio.SetOnToggleInd(1);
    Tap("C");
    EXPECT_FALSE(radio.toggles[1]->isOn());
    Tap("C");
    EXPECT_THAT(heard, ElementsAre(2, -1));
}

TEST_F(Widgets, TabButtonsShareTheRowsInOrderAndShowTheirPages) {
    const auto view = Kit::Column(canvas, "Tabs").With<TabView>();
    view->tabButtonLines = {Kit::Row(view, "Upper"), Kit::Row(view, "Lower")};
    const auto prefab = Kit::FlatButton(SceneObject::CreateTemplate("Parts"), "Tab", "");
    for (const char* name : {"0", "1", "2", "3", "4", "5", "6"})
        view->AddTab(name, Kit::Group(canvas, ""), *prefab);

    std::string order;
    // Seven tabs over two rows are split four and three, the upper row taking the larger share.
    for (const auto& line : view->tabButtonLines) {
        for (const Text* label : line->object().GetComponentsInChildren<Text>())
            order += label->text();
        order += "|";
    }
    EXPECT_EQ(order, "0123|456|");

    Tap("5TabButton");
    EXPECT_TRUE(IsShown("5") && !IsShown("0"));
    EXPECT_FALSE(view->tabButtons[5]->interactable());

    // With six tabs left for seven buttons the lists no longer match, so even the valid index 0 is
    // refused. Clear still works in this state: it removes the buttons but leaves the pages as
    // they were.
    view->tabs.pop_back();
    EXPECT_THROW(view->SetShownTab(0), RangeError);
    view->Clear();
    Step();
    EXPECT_TRUE(IsShown("5") && !IsShown("5TabButton"));
}

TEST_F(Widgets, MultiplierBadgeStaysForItsClosingClipUnlessShownAgain) {
    const auto badge = Kit::Group(canvas, "Badge").With<MultiplierButtonView>();
    badge->deactivationClip = std::make_shared<AnimationClip>(AnimationClip{"deactivate", 0.5f});
    badge->animator = badge.With<Animator>();
    badge->animator->clips = {badge->deactivationClip,
                              std::make_shared<AnimationClip>(AnimationClip{"activate", 1})};
    badge->multiplier = Kit::Label(badge, "Label", "");

    // Hiding starts at 400ms and its clip would end at 900ms, but the badge is shown again at
    // 800ms. The checks after the loop, at 1200ms, therefore prove that the pending hide was
    // cancelled.
    for (const bool shown : {true, false, true}) {
        badge->UpdateView(shown, 2.5, 1, 4);
        EXPECT_EQ(badge->animator->currentState(), shown ? "activate" : "deactivate");
        Step(400ms);
    }
    EXPECT_EQ(TextOf("Badge"), "x2");
    badge->UpdateView(false, 0, 0, 1);
    // Longer than the closing clip's 0.5 seconds, so this time the badge really goes.
    Step(600ms);
    EXPECT_FALSE(IsShown("Badge"));
}

TEST_F(Widgets, InterfaceUnderThePointerLeavesOutTheWorldsOwn) {
    Kit::Panel(canvas, "Panel", {}).Size(100, 100);
    auto& query = SceneObject::Create("Query").AddComponent<UIUnderPos>();
    MoveTo({5, 5});
    EXPECT_FALSE(query.FingersAboveUI());
    MoveTo(CenterOf("Panel"));
    EXPECT_TRUE(query.FingersAboveUI());
    // The panel lies under the canvas, so once the canvas is named as the world's root the same
    // pointer position no longer counts as being over the interface.
    query.rootTransformOfWorld = canvas;
    Step();
    EXPECT_FALSE(query.FingersAboveUI());
}

TEST_F(Widgets, BillboardAndFingerTrailFollowTheCamera) {
    auto& camera = SceneObject::Create("Camera").AddComponent<Camera>();
    // The board is given no camera and has to find the main one, while the trail view is handed
    // its camera directly.
    camera.isMain = true;
    SceneObject& board = SceneObject::Create("Board").AddComponent<Billboard>().object();
    board.SetPosition({4, 0, 0});
    auto& view = SceneObject::Create("View").AddComponent<FingerTrailView>();
    view.cam = camera;
    view.trailParent = SceneObject::Create("Trail");
    view.trail = view.trailParent->AddComponent<TrailRenderer>();

    Drag({0, 0}, {100, 0});
    EXPECT_NEAR(board.forward().x, -1, 0.001f);
    EXPECT_FALSE(IsShown("Trail"));
    // Pressing the middle of the screen puts the trail straight ahead at a depth of 10. A count of
    // one point shows that nothing of the earlier drag is left in it.
    Press({270, 480});
    EXPECT_EQ(view.trailParent->position(), Vector3(0, 0, 10));
    EXPECT_EQ(view.trail->positionCount(), 1u);
}

TEST_F(Widgets, SpinnerRunsWhileGameTimeIsPaused) {
    const auto pic = Kit::Picture(canvas, "Spinner", "ring");
    const auto spinner = pic.With<InternetProgressView>();
    spinner->pic = pic;
    spinner->speed1 = 40;
    spinner->speed2 = 450;
    Time::SetTimeScale(0);
    Step(1s);
    // After one second the first speed has turned the picture by 40 degrees. The second has run
    // through 450, a full turn and 90 more, which leaves a quarter filled.
    EXPECT_NEAR(pic.object().localEulerAngles().z, 40, 0.01f);
    EXPECT_NEAR(pic->fillAmount(), 0.25f, 0.001f);
}

TEST_F(Widgets, PictureTakesItsSpritesSizeAndNeedsNoShadow) {
    // Only the picture is set here and only a sprite is passed below, so Show has to manage
    // without a shadow on either side.
    const ImgAndShadow target{.pic = Kit::Picture(canvas, "Picture", "coin")};
    target.Show({.pic = Sprite::Load("ribbon")}, true);
    EXPECT_EQ(Box("Picture").size(), Sprite::Load("ribbon")->size());
}

} // namespace
} // namespace Testing
