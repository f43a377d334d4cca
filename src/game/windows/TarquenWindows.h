#pragma once

#include "ECSGame/levels/MainMenuWindow.h"
#include "ECSGame/levels/end/LoseLevelWindow.h"
#include "game/Tarquen.h"

namespace Tarquen {

class TarquenMainMenuWindow : public MainMenuWindow {
    BOOST_DESCRIBE_CLASS(TarquenMainMenuWindow, (MainMenuWindow), (), (), ())
};

class TarquenLoseLevelWindow : public LoseLevelWindow {
    BOOST_DESCRIBE_CLASS(TarquenLoseLevelWindow, (LoseLevelWindow), (), (), ())
};

/// The game's window registry, whose menu shows over the track without a backdrop.
class TarquenWindows : public Windows {
public:
    bool backShown() const override {
        const Ref<MainMenuWindow> menu = Get<MainMenuWindow>({}, true);
        return Windows::backShown() && !(menu && menu->shown());
    }

    BOOST_DESCRIBE_CLASS(TarquenWindows, (Windows), (), (), ())
};

} // namespace Tarquen
