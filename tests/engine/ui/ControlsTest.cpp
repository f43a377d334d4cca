/*
 * Plays touches, keys and text into real controls and checks what they report. Tap looks an object
 * up by name and throws if a touch there would not reach it, whereas TapAt touches a point
 * whatever lies there. Tests that expect nothing to happen therefore use TapAt, and a click
 * counter shared through the fixture shows whether a button fired.
 */
#include "engine/ui/controls/Slider.h"
#include "support/InterfaceTest.h"

namespace Testing {
namespace {

class Controls : public InterfaceTest {
protected:
    Kit::Node<Button> CountingButton(SceneObject& parent, std::string name) {
        const auto button = Kit::FlatButton(parent, std::move(name), "label").Size(100, 100);
        button->onClick().Subscribe([this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Controls, ButtonClicksOnlyWhenPressedAndReleasedOnItWhileUsable) {
    const auto button = CountingButton(canvas, "Button");
    const Vector2 on = CenterOf("Button");
    Tap("Button");
    EXPECT_EQ(clicks, 1);

    // Pressed on the button but released elsewhere, then the reverse. Neither counts, and the
    // total is checked once after all the failed attempts below.
    Drag(on, {5, 5});
    Drag({5, 5}, on);

    Press(on);
    // Disabling the dispatcher must also cancel the press in progress, so the release after
    // enabling it again is no click.
    dispatcher.SetEnabled(false);
    TapAt(on);
    dispatcher.SetEnabled(true);
    Release(on);

    button->SetInteractable(false);
    TapAt(on);
    button->SetInteractable(true);

    // The group sits on the canvas, so the button inherits the block from an ancestor.
    auto& group = canvas.AddComponent<CanvasGroup>();
    group.interactable = false;
    TapAt(on);
    group.interactable = true;

    // The cover is fully transparent, yet it lies above the button and takes the touch.
    const auto cover =
        Kit::Panel(Kit::Overlay(SceneObject::Create("Above"), Depth::Dialogs), "Cover", Palette::Clear);
    TapAt(on);
    EXPECT_THROW(Tap("Button"), InvalidOperationError);
    EXPECT_EQ(clicks, 1);

    cover.With<CanvasGroup>()->blocksRaycasts = false;
    Tap("Button");
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, TwoFingersPressTwoButtons) {
    CountingButton(canvas, "Left").Pin(Anchor::Left);
    CountingButton(canvas, "Right").Pin(Anchor::Right);
    // Both fingers are down at the same time, so presses must be tracked by finger and not in one
    // shared state.
    Press(CenterOf("Left"), 0);
    Press(CenterOf("Right"), 1);
    Release(CenterOf("Left"), 0);
    Release(CenterOf("Right"), 1);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, CopiedButtonActsOnItsOwnCopyAndMayDestroyItself) {
    const auto original = Kit::Adopt(SceneObject::CreateTemplate("Dialog"));
    const auto toggle = Kit::Toggle(original, "Toggle", "").Hidden();
    Kit::FlatButton(original, "Button", "")->actions.emplace_back(*toggle, &Toggle::SetIsOn, true);
    // The action names the template's toggle; the copy must redirect it to its own, or the
    // template would change for later copies.
    const Ref<SceneObject> copy = original.object().Instantiate(&canvas);

    Tap("Button");
    EXPECT_TRUE(copy->GetComponentInChildren<Toggle>(Inactive::Include)->isOn());
    EXPECT_FALSE(toggle->isOn());

    // Destroys the button while it is still raising its click.
    Shown("Button").RequireComponent<Button>().onClick().Subscribe([&] { copy->DestroyImmediate(); });
    Tap("Button");
    EXPECT_FALSE(copy);
}

TEST_F(Controls, ScrollListClipsAndDragsAlongItsOwnAxisAlsoWhenTurned) {
    for (const float degrees : {0.0f, 90.0f}) {
        const auto frame = Kit::Group(canvas, "Frame").Size(100, 200);
        frame.object().SetLocalEulerAngles({0, 0, degrees});
        const auto list = Kit::ScrollList(frame, "List", {.spacing = 0});
        for (const char* name : {"A", "B", "C", "D"})
            CountingButton(list, name);
        const auto& scroll = Shown("List").RequireComponent<ScrollRect>();
        // Two of the four buttons fit into the height of 200, so C is clipped and cannot be
        // touched.
        EXPECT_THROW(Tap("C"), InvalidOperationError);

        // Moves the list by one button, 100 of the 200 that are hidden, hence the position of 0.5.
        // The drag starts on a button but must not click it. The points are on the screen, so the
        // turned frame is dragged sideways.
        Drag(CenterOf("B"), CenterOf("A"));
        EXPECT_NEAR(scroll.normalizedPosition().y, 0.5f, 0.001f);
        EXPECT_EQ(clicks, 0);
        Tap("C");
        // Resets the counter for the second pass of the loop.
        EXPECT_EQ(std::exchange(clicks, 0), 1);

        Send(ScrollInput{{0, -50}});
        EXPECT_NEAR(scroll.normalizedPosition().y, 0, 0.001f);
        // The next pass uses the same names, so the old ones must be gone before it looks them up.
        frame.object().DestroyImmediate();
    }
}

TEST_F(Controls, InputFieldEditsWholeCharactersWhileItHasTheFocus) {
    const auto input = Kit::Input(canvas, "Input");
    std::string heard;
    input->onValueChanged().Subscribe([&](const std::string& text) { heard = text; });

    TypeInto("Input", "aż€b");
    // From the end, Left and Backspace remove the euro sign, then Home, Right and Delete remove
    // the ż. Both take several bytes in UTF-8, so editing by bytes would leave broken text.
    for (const Key key : {Key::LeftArrow, Key::Backspace, Key::Home, Key::RightArrow, Key::Delete})
        PressKey(key);
    platform.clipboard.content = "1\n2";
    Send(KeyInput{Key::Control, true});
    PressKey(Key::V);
    // The pasted newline is dropped, and "12" goes in at the cursor after the a.
    EXPECT_EQ(heard, "a12b");
    EXPECT_TRUE(platform.input.typing);

    // Puts the cursor after the second character, so the dot lands between 1 and 2.
    TapAt(Box("Input/Text").min + Vector2(21, 10));
    Send(TextInput{"."});
    // A tap outside the field takes the focus away, and later text goes nowhere.
    TapAt({5, 5});
    Send(TextInput{"ignored"});
    EXPECT_EQ(TextOf("Input/Text"), "a1.2b");
    EXPECT_FALSE(platform.input.typing);
}

TEST_F(Controls, DropdownListOpensOverItsSurroundingsAndOnTheScreen) {
    // The mask is just as high as the dropdown and sits at the bottom, so the list has to escape
    // the clipping and open upwards.
    const auto clipped = Kit::Group(canvas, "Clipped").Size(240, 44).Pin(Anchor::Bottom).With<RectMask2D>();
    const auto dropdown = Kit::Dropdown(clipped, "Dropdown");
    // Created later and filling the rest of the screen, this button would cover a list that kept
    // its place in the hierarchy.
    CountingButton(canvas, "Later").Inset({.bottom = 44});
    dropdown->SetOptions({"one", "two", "three"});

    Tap("Dropdown");
    Tap("three");
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(TextOf("Caption"), "three");

    Tap("Dropdown");
    // The tap closes the list and is used up by that; the button underneath must not receive it.
    TapAt({5, 900});
    EXPECT_FALSE(IsShown("one"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Controls, SliderFollowsADragWithinItsLimits) {
    const auto slider = Kit::Panel(canvas, "Slider", {}).Size(200, 20).Pin(Anchor::BottomLeft).With<Slider>();
    slider->fillRect = Kit::Group(slider, "Fill").rect();
    slider->SetRange(10, 20);

    // The drag leaves the slider upwards but still counts: x is 50 of 200, a quarter of the range
    // from 10 to 20, so 12.5.
    Drag({10, 10}, {50, 300});
    EXPECT_FLOAT_EQ(slider->value(), 12.5f);
    EXPECT_EQ(Box("Fill").width(), 50);
    Drag({10, 10}, {500, 10});
    // A drag beyond the right end stops at the maximum.
    EXPECT_EQ(slider->value(), 20);
}

} // namespace
} // namespace Testing
