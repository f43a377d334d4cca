/*
 * Connects the common items to the services they control: build mode, touch display, windows and
 * haptics. The items keep no state of their own besides scene references; toggles get a getter and
 * a setter that work on the service directly.
 */
#include "debug_tools/items/CommonItems.h"

#include "core/build/BuildModeSettings.h"
#include "core/touch/TouchesView.h"
#include "services/haptics/Haptic.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

void BuildModesDebugView::AwakePlaying() {
    OnClick(*this, developButton, [this] { SetMode(BuildModeType::Develop); });
    OnClick(*this, testButton, [this] { SetMode(BuildModeType::Test); });
    OnClick(*this, releaseButton, [this] { SetMode(BuildModeType::Release); });
}

void BuildModesDebugView::SetMode(BuildModeType mode) {
    // Must come before UpdateView, which takes no mode but asks BuildMode for the current one.
    BuildModeSettings::instance()._mode = mode;
    UpdateView();
}

void BuildModesDebugView::UpdateView() {
    developParent->SetActive(BuildMode::develop());
    testParent->SetActive(BuildMode::test());
    releaseParent->SetActive(BuildMode::release());
}

void TouchesDebugView::AwakePlaying() {
    // With no touches view the toggle stays unconnected. The lambdas copy the Ref, as the local
    // one ends with this method.
    if (const Ref<TouchesView> touches = TouchesView::instance()) {
        AddToggle(
            *debugCursorToggle, [touches] { return touches->showTouches; },
            [touches](bool on) { touches->showTouches = on; });
    }
}

void WindowsDebugView::AwakePlaying() {
    OnClick(*this, closeWindows, Windows::CloseAll);
}

void HapticsDebugView::AwakePlaying() {
    // This toggle just reports whether haptics exist, so the user cannot flip it; `on` is locked
    // as well where they do not.
    available->SetInteractable(false);
    available->SetIsOn(Haptic::available());
    on->SetInteractable(Haptic::available());
    AddToggle(*on, Haptic::on, Haptic::SetOn);
    AddToggle(
        *logs, [] { return Haptic::settings().log; }, [](bool log) { Haptic::settings().log = log; });

    OnClick(*this, playDefault, [] { Haptic::Vibrate(); });
    OnClick(*this, playLight, [] { Haptic::Vibrate(HapticType::Light); });
    OnClick(*this, playMedium, [] { Haptic::Vibrate(HapticType::Medium); });
    OnClick(*this, playHeavy, [] { Haptic::Vibrate(HapticType::Heavy); });
}

} // namespace VantorelTools
