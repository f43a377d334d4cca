/*
 * Places four items on the common tab and holds the scene references they work with. An item names
 * its tab and module through overrides, and connects its controls in AwakePlaying. Only the build
 * mode item also has a view to refresh, since its markers must follow the mode.
 */
#pragma once

// The small items of the common tab.

#include "core/build/BuildMode.h"
#include "debug_tools/panel/DebugPanelItemView.h"

namespace VantorelTools {

/// Switches the build mode for the rest of the run.
class BuildModesDebugView : public KVZModuleDebugPanel {
public:
    Ref<Button> developButton;
    Ref<Button> testButton;
    Ref<Button> releaseButton;
    /// Each marks its mode as the current one.
    Ref<SceneObject> developParent;
    // UpdateView switches all three markers together, so the one of the former mode goes off as
    // the new one comes on.
    Ref<SceneObject> testParent;
    Ref<SceneObject> releaseParent;

    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "BUILD_MODES"; }

    void SetMode(BuildModeType mode);
    void UpdateView();

private:
    void AwakePlaying() override;
    // Refreshes on every enabling, so a mode changed elsewhere while the page was hidden is shown
    // correctly.
    void OnEnablePlaying() override { UpdateView(); }

    BOOST_DESCRIBE_CLASS(BuildModesDebugView, (KVZModuleDebugPanel),
                         (developButton, testButton, releaseButton, developParent, testParent, releaseParent),
                         (), ())
};

// Switches the display of touches on and off, working on the TouchesView that exists when the item
// is set up.
class TouchesDebugView : public KVZModuleDebugPanel {
public:
    Ref<Toggle> debugCursorToggle;

    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "TOUCHES"; }

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(TouchesDebugView, (KVZModuleDebugPanel), (debugCursorToggle), (), ())
};

// Closes all open windows with one button.
class WindowsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> closeWindows;

    // The base has a default tab, which the shell's items keep; the override puts this item among
    // the common ones.
    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "WINDOWS"; }

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(WindowsDebugView, (ECSModuleDebugPanel), (closeWindows), (), ())
};

// Tries out haptics: two toggles edit the settings, `available` just reports, and the four buttons
// play the default, light, medium and heavy vibration.
class HapticsDebugView : public ECSModuleDebugPanel {
public:
    Ref<Toggle> available;
    Ref<Toggle> on;
    Ref<Toggle> logs;
    Ref<Button> playDefault;
    Ref<Button> playLight;
    Ref<Button> playMedium;
    Ref<Button> playHeavy;

    std::string tab() const override { return CommonTab; }
    std::string module() const override { return "HAPTIC"; }

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(HapticsDebugView, (ECSModuleDebugPanel),
                         (available, on, logs, playDefault, playLight, playMedium, playHeavy), (), ())
};

} // namespace VantorelTools
