/*
 * Builds the small items that are not tied to one game: build modes, touches, windows, sharing,
 * simulated network delay and haptics. Each has its own builder, which fills the fields of its
 * view with the controls it creates. None of the buttons gets an action here, so what a press does
 * is up to the view that holds the reference.
 */
#include "debug_tools/items/CommonItems.h"
#include "debug_tools/items/ServiceItems.h"
#include "scenes/debug/DebugKit.h"

namespace Tarquen::DebugScreens {

namespace {

void BuildBuildModes(SceneObject& body, BuildModesDebugView& item) {
    const auto row = Even(body);
    // Takes the view's fields by reference and fills both in one call. The button has to be
    // assigned first, because the outline is created as a child of its object.
    const auto mode = [&](const char* name, Ref<Engine::Button>& button, Ref<SceneObject>& mark) {
        button = Command(row, name);
        // One outline per button, so that the current mode can be marked by showing one and hiding
        // the other two.
        mark = Outline(button->object(), "Current", Palette::Gold.light, 10).Free();
    };
    mode("Develop", item.developButton, item.developParent);
    mode("Test", item.testButton, item.testParent);
    mode("Release", item.releaseButton, item.releaseParent);
}

void BuildTouches(SceneObject& body, TouchesDebugView& item) {
    item.debugCursorToggle = Kit::Toggle(body, "ShowTouches", "Mark the fingers on screen");
}

void BuildWindows(SceneObject& body, WindowsDebugView& item) {
    item.closeWindows = Command(body, "Close all windows");
}

void BuildShare(SceneObject& body, ShareDebugView& item) {
    const auto row = Even(body);
    item.sharedTitleInput = Kit::Input(row, "SharedTitle", "Title");
    item.sharedTextInput = Kit::Input(row, "SharedText", "Text");
    item.shareButton = Command(row, "Share");
}

void BuildInternet(SceneObject& body, InternetDebugView& item) {
    // The caption carries the unit: an entry of 2 stands for two seconds, not milliseconds.
    item.input = Kit::Input(Captioned(body, "Simulated delay, seconds"), "Delay");
}

void BuildHaptics(SceneObject& body, HapticsDebugView& item) {
    const auto toggles = Even(body);
    item.available = Kit::Toggle(toggles, "Available", "Available");
    item.on = Kit::Toggle(toggles, "On", "On");
    item.logs = Kit::Toggle(toggles, "Logged", "Logged");
    // The strengths form a second row, since a row made by Even splits its width equally and seven
    // controls in one would be too narrow.
    const auto strengths = Even(body);
    item.playDefault = Command(strengths, "Default");
    item.playLight = Command(strengths, "Light");
    item.playMedium = Command(strengths, "Medium");
    item.playHeavy = Command(strengths, "Heavy");
}

} // namespace

void RegisterCommonItems() {
    RegisterItem(BuildBuildModes);
    RegisterItem(BuildTouches);
    RegisterItem(BuildWindows);
    RegisterItem(BuildShare);
    RegisterItem(BuildInternet);
    RegisterItem(BuildHaptics);
}

} // namespace Tarquen::DebugScreens
