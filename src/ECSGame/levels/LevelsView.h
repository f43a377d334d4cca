#pragma once

#include "ECSGame/levels/MainMenuWindow.h"
#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/locations/LocationsView.h"

namespace VantorelTools {

/// The root of a level's template.
class LevelView : public LocationView {
public:
    /// When empty, the level goes by the current level's number.
    std::string _locationName;

    std::string locationName() const override;

    BOOST_DESCRIBE_CLASS(LevelView, (LocationView), (_locationName), (), ())
};

/// Opens the win or the lose window; nothing for any other state.
void ShowEndLevelWindow(Level::State state);

/// Shows the current level, and opens the window that ends it.
template <class TLocationView>
class LevelsView : public LocationsViewOf<TLocationView, ChangeLocationsWindow> {
    using Base = LocationsViewOf<TLocationView, ChangeLocationsWindow>;

public:
    static WinnableLocationsController& controller() {
        return Controller::Require<WinnableLocationsController>();
    }

protected:
    /// A level can be shown while the menu stands, as after a jump from the debug panel.
    void OnLocationShown() override {
        Base::OnLocationShown();
        MainMenuWindow::ShowLevelName();
    }

    void Update() override {
        Base::Update();
        const Level::State state = controller().state();
        if (std::exchange(_prevState, state) != state)
            ShowEndLevelWindow(state);
    }

private:
    Level::State _prevState = Level::State::inMenu;

    BOOST_DESCRIBE_CLASS(LevelsView, (Base), (), (), ())
};

} // namespace VantorelTools
