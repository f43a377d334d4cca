#pragma once

#include "ECSGame/levels/WinnableLocationsController.h"
#include "engine/async/Task.h"
#include "engine/ui/Text.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

/// The base of the windows that close a level.
class EndLevelWindow : public Window {
public:
    /// Hidden while the window animates or pays.
    Ref<SceneObject> buttonsParent;
    /// May be unset.
    Ref<Text> shownTextLabel;

    static WinnableLocationsController& levelsController();
    static bool proposeAds();

    virtual std::string shownText() const;
    virtual void OnRestartLevelPressed();

protected:
    /// One appearance of the window, in one world. A sequence keeps that of its start, and after each wait
    /// goes on only if it is still current.
    struct Showing {
        int number = 0;
        Entity level;
    };

    const Showing& showing() const { return _showing; }
    bool IsCurrent(const Showing& showing) const;

    /// Shows the window after that many real seconds, unless the world has been reset by then.
    Task<> ShowAfter(float delay);

    void OnEnable() override;

private:
    Showing _showing;

    BOOST_DESCRIBE_CLASS(EndLevelWindow, (Window), (buttonsParent, shownTextLabel), (), ())
};

/// Hides the window, moves a won level on to the next one unless its payment did, and shows the menu.
void LeaveForNextLevel(Window& window);

} // namespace VantorelTools
