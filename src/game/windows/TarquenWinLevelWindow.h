/*
 * Extends the win window with a text that is animated each time the window is enabled, so
 * appearingText must be assigned.
 */
#pragma once

#include "ECSGame/levels/end/WinLevelWindow.h"
#include "game/windows/AppearingText.h"

namespace Tarquen {

/// Also tells the player's place.
class TarquenWinLevelWindow : public WinLevelWindow {
public:
    Ref<AppearingText> appearingText;

private:
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(TarquenWinLevelWindow, (WinLevelWindow), (appearingText), (), ())
};

} // namespace Tarquen
