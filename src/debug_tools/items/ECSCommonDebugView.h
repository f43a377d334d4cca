/*
 * Gathers the shell's debug actions in one component and forwards them to the static handlers of
 * the separate items, so a press here does the same as a press there. The time buttons all pass
 * through SetTime with their factor. On every enabling, constant flags decide which sections are
 * visible.
 */
#pragma once

#include "debug_tools/items/ShellItems.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

/// The shell's controls on one page, for a game that lays out its own. Any part may be left unset.
class ECSCommonDebugView : public Component {
public:
    /// Which modules the shell has.
    static constexpr bool gameRoot = true;
    static constexpr bool money = true;
    // A false flag hides its section on each enabling, whatever state the scene gave it.
    static constexpr bool level = false;
    static constexpr bool locations = true;
    static constexpr bool time = true;
    static constexpr bool bonus = false;

    Ref<SceneObject> gameRootParent;
    Ref<Button> resetButton;
    Ref<SceneObject> moneyParent;
    Ref<SceneObject> levelParent;
    Ref<SceneObject> locationsParent;
    Ref<SceneObject> timeParent;
    Ref<SceneObject> bonusParent;
    Ref<Button> bonusButtonPrefab;
    Ref<Toggle> tutorialEnabled;
    // No flag covers the tutorial, so OnEnable leaves this object as the scene has it.
    Ref<SceneObject> tutorialParent;

    // The handlers are static, so they work here even when the item that declares them is not in
    // the scene.
    void OnResetPressed() { GameRootDebugView::OnResetPressed(); }
    void OnEmailSavePressed() { GameRootDebugView::OnEmailSavePressed(); }
    void OnX10Pressed() { PlayerMoneyDebugView::OnX10Pressed(); }
    void OnDiv10Pressed() { PlayerMoneyDebugView::OnDiv10Pressed(); }

    void OnNextLocationPressed() { LocationsDebugView::OnNextLocationPressed(); }

    void SetTime(float speed) { GameTimeDebugView::SetTime(speed); }
    void OnXDot25TimePressed() { SetTime(0.25f); }
    void OnXDot50TimePressed() { SetTime(0.5f); }
    void OnX1TimePressed() { SetTime(1); }
    void OnX2TimePressed() { SetTime(2); }
    void OnX4TimePressed() { SetTime(4); }

    // Does nothing; the bonus section is hidden by its flag.
    void InitBonus() {}
    void InitTutorial() {}

private:
    void OnEnable() override {
        // SetActiveSafe allows for a parent left unset; `resetButton` is used directly and so
        // needs its own test.
        Utils::SetActiveSafe(gameRootParent, gameRoot);
        if (resetButton)
            resetButton->SetInteractable(true);
        Utils::SetActiveSafe(moneyParent, money);
        Utils::SetActiveSafe(levelParent, level);
        Utils::SetActiveSafe(locationsParent, locations);
        Utils::SetActiveSafe(timeParent, time);
        Utils::SetActiveSafe(bonusParent, bonus);
    }

    BOOST_DESCRIBE_CLASS(ECSCommonDebugView, (Component),
                         (gameRootParent, resetButton, moneyParent, levelParent, locationsParent, timeParent,
                          bonusParent, bonusButtonPrefab, tutorialEnabled, tutorialParent),
                         (), ())
};

} // namespace VantorelTools
