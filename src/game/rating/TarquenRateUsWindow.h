#pragma once

#include "engine/ui/controls/Button.h"
#include "game/Tarquen.h"
#include "ui/windows/Window.h"

namespace Tarquen {

/// One star to click, with the button on the same object.
class RateStar : public Component {
public:
    /// The lit look.
    Ref<SceneObject> ActiveStar;
    int index = -1;

    /// Raised with `index`.
    Event<int>& eSelected() { return _selected; }

private:
    void Awake() override;

    Signal<int> _selected;

    BOOST_DESCRIBE_CLASS(RateStar, (Component), (ActiveStar), (), ())
};

/// Asks for up to five stars. Only the full five lead to the store.
class TarquenRateUsWindow : public Window {
public:
    std::vector<Ref<RateStar>> stars;
    Ref<Button> rateButton;
    Ref<Button> closeButton;
    /// Appears when the player rates without having chosen.
    Ref<SceneObject> hintText;

    /// Lights the stars up to that one.
    void SetStarActive(int index);
    void Rate();
    void Close();
    void CloseButtonPressed() { Close(); }

private:
    void Start() override;
    void OnEnable() override;

    /// How many stars are chosen.
    int _lastIndex = 0;

    BOOST_DESCRIBE_CLASS(TarquenRateUsWindow, (Window), (stars, rateButton, closeButton, hintText), (), ())
};

} // namespace Tarquen
