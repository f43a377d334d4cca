#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "debug_tools/panel/DebugPanelTabView.h"
#include "debug_tools/panel/PasswordView.h"
#include "ui/widgets/TabView.h"

namespace VantorelTools {

/// The developers' overlay. Quick releases in the top-left corner toggle it; while shown it pauses game
/// time, and outside develop builds it asks for the access code first, or stays shut when its settings file
/// gives none.
class DebugPanel : public BehaviourHasInstance<DebugPanel> {
public:
    /// How long after closing the panel counts as recently shown.
    static constexpr float SmallTime = 0.1f;

    /// Everything visible.
    Ref<SceneObject> debugMenuParent;
    Ref<PasswordView> passwordView;
    /// May be unset.
    Ref<Button> closeButton;
    Ref<TabView> tabView;
    Ref<Button> tabButtonPrefab;
    Ref<DebugPanelTabView> tabPrefab;
    Ref<SceneObject> tabsParent;

    static const DebugPanelSettings& settings() { return DebugPanelSettings::instance(); }
    static int presses() { return std::max(settings().openPanelPresses, 1); }
    static float pressesDuration() { return settings().openPanelPressDuration; }
    static bool startsShown() { return settings().startsShown; }

    bool shown() const { return debugMenuParent->activeSelf(); }
    void SetShown(bool shown);
    bool shownRecently() const;

    void OnOpenPressed() { SetShown(true); }
    void OnClosePressed() { SetShown(false); }

private:
    void Awake() override;
    void Update() override { UpdateOpening(); }
    void OnApplicationQuit() override;

    void InitTabs();
    void UpdateOpening();
    bool asksForCode() const;
    void ReportMissingCode();
    void OnPasswordEntered(bool passwordCorrect);
    void Pause();
    void UnPause();

    std::vector<double> _pressTimes;
    bool _passwordPassed = false;
    bool _missingCodeReported = false;
    bool _pausedWhenOpened = false;
    double _lastClosingTime = 0;
    std::vector<Ref<DebugPanelTabView>> _shownTabs;

    BOOST_DESCRIBE_CLASS(DebugPanel, (BehaviourHasInstance<DebugPanel>),
                         (debugMenuParent, passwordView, closeButton, tabView, tabButtonPrefab, tabPrefab,
                          tabsParent),
                         (), ())
};

/// What authoring tools assemble a panel from; a running game does nothing with it.
class DebugMenuEditor : public Component {
public:
    struct StandardTab {
        Ref<SceneObject> prefab;
        bool enabled = false;

        BOOST_DESCRIBE_CLASS(StandardTab, (), (prefab, enabled), (), ())
    };

    std::vector<Ref<SceneObject>> tabs;
    Ref<Button> tabButtonPrefab;
    Ref<TabView> tabView;
    Ref<SceneObject> tabsParent;
    StandardTab logs;
    StandardTab ads;
    StandardTab config;
    StandardTab performance;
    StandardTab common;
    StandardTab chromaKey;

    BOOST_DESCRIBE_CLASS(DebugMenuEditor, (Component),
                         (tabs, tabButtonPrefab, tabView, tabsParent, logs, ads, config, performance, common,
                          chromaKey),
                         (), ())
};

} // namespace VantorelTools
