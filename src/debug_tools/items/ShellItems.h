/*
 * Declares the items for resetting the world, game speed, locations and money, along with empty
 * ones for modules without controls to run. Actions are static where they need no page, which lets
 * ECSCommonDebugView share them. An item overrides module() to name its place, and the tab is left
 * to the base class.
 */
#pragma once

// The items of the game shell's tab.

#include "ECSGame/locations/LocationsController.h"
#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

// Resets the world or sends the save to the developer.
class GameRootDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> resetButton;
    Ref<Button> emailSaveButton;

    std::string module() const override { return "ECS_GAMEROOT"; }

    static void OnResetPressed();
    static void OnEmailSavePressed();

private:
    void AwakePlaying() override;
    void OnEnablePlaying() override { resetButton->SetInteractable(true); }

    BOOST_DESCRIBE_CLASS(GameRootDebugView, (ECSModuleDebugPanel), (resetButton, emailSaveButton), (), ())
};

// Sets the speed of game time from a quarter to eight times, and chooses whether the pause overlay
// is shown.
class GameTimeDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> xDot25;
    Ref<Button> xDot50;
    Ref<Button> x1;
    Ref<Button> x2;
    Ref<Button> x4;
    // This speed is offered here alone; ECSCommonDebugView stops at 4.
    Ref<Button> x8;
    // Hidden at setup in every build mode; in release builds it is `showPause` that gets locked.
    Ref<SceneObject> disabledByReleaseParent;
    Ref<Toggle> showPause;

    std::string module() const override { return "ECS_GAME_TIME"; }

    static void SetTime(float speed);

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(GameTimeDebugView, (ECSModuleDebugPanel),
                         (xDot25, xDot50, x1, x2, x4, x8, disabledByReleaseParent, showPause), (), ())
};

/// A button for each location template, and one that steps on to the next location, however far.
class LocationsDebugView : public ECSModuleDebugPanel {
public:
    /// The first button; the others are copies beside it.
    Ref<Button> buttonPrefab;
    Ref<Button> nextLocationButton;

    std::string module() const override { return "ECS_LOCATIONS"; }

    // Looked up at each use, so the page holds no reference to a controller.
    static LocationsController& controller() { return Controller::Require<LocationsController>(); }

    // Being static, it cannot refresh the buttons; the next update does that.
    static void OnNextLocationPressed();

    void UpdateView();

private:
    void AwakePlaying() override;
    // Polled, because the location can also change without a click on this page's numbered
    // buttons.
    void UpdatePlaying() override { UpdateView(); }
    void OnEnablePlaying() override;

    // The position in the list is the location's index, which UpdateView relies on to find the
    // current one. Element 0 is `buttonPrefab` itself.
    std::vector<Ref<Button>> _buttons;

    BOOST_DESCRIBE_CLASS(LocationsDebugView, (ECSModuleDebugPanel), (buttonPrefab, nextLocationButton), (),
                         ())
};

// Multiplies the player's money by 10 or by 0.1 through the money controller, and shows no amount
// itself.
class PlayerMoneyDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> x10;
    Ref<Button> div10;

    std::string module() const override { return "ECS_PLAYER_MONEY"; }

    static void OnX10Pressed();
    static void OnDiv10Pressed();

private:
    void AwakePlaying() override;

    BOOST_DESCRIBE_CLASS(PlayerMoneyDebugView, (ECSModuleDebugPanel), (x10, div10), (), ())
};

// These hold the places of modules that the shell does not have; their controls do nothing.

class BonusDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> bonusButtonPrefab;

    std::string module() const override { return "ECS_BONUS"; }

    BOOST_DESCRIBE_CLASS(BonusDebugView, (ECSModuleDebugPanel), (bonusButtonPrefab), (), ())
};

class PlayerLevelDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> addLevelButton;

    std::string module() const override { return "ECS_PLAYER_LEVEL"; }

    BOOST_DESCRIBE_CLASS(PlayerLevelDebugView, (ECSModuleDebugPanel), (addLevelButton), (), ())
};

class HardCurrencyDebugView : public ECSModuleDebugPanel {
public:
    Ref<Button> x10;
    Ref<Button> div10;

    std::string module() const override { return "ECS_HARD_CURRENCY"; }

    BOOST_DESCRIBE_CLASS(HardCurrencyDebugView, (ECSModuleDebugPanel), (x10, div10), (), ())
};

class TutorialDebugView : public ECSModuleDebugPanel {
public:
    Ref<Toggle> tutorialEnabled;
    Ref<Text> shownChaprter;

    std::string module() const override { return "TUTORIAL"; }

    BOOST_DESCRIBE_CLASS(TutorialDebugView, (ECSModuleDebugPanel), (tutorialEnabled, shownChaprter), (), ())
};

} // namespace VantorelTools
