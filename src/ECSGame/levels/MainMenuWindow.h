#pragma once

#include "engine/ui/controls/Button.h"
#include "ui/windows/Window.h"

namespace VantorelTools {

class MainMenuWindow : public Window {
public:
    Ref<Button> _buttonPlay;
    /// Play starts when the button is touched, not when it is let go.
    bool playOnButtonDown = false;
    /// Opens the skins window; may be unset.
    Ref<Button> _buttonCustomization;

    /// The way back to the menu from anywhere.
    static void Show();
    /// Has the level label name the level on show, while the menu is shown.
    static void ShowLevelName();

    void OnPlayPressed();

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(MainMenuWindow, (Window), (_buttonPlay, playOnButtonDown, _buttonCustomization), (),
                         ())
};

} // namespace VantorelTools
