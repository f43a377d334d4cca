/*
 * Announces the player's finishing place whenever the win window is enabled, after the base
 * window's own work, with a text such as "2nd place" or "4th place".
 */
#include "game/windows/TarquenWinLevelWindow.h"

#include "game/race/PlayerInLevelController.h"

namespace Tarquen {
namespace {

std::string_view OrdinalSuffix(int place) {
    switch (place) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

} // namespace

void TarquenWinLevelWindow::OnEnable() {
    WinLevelWindow::OnEnable();
    const int place = Controller::Require<PlayerInLevelController>().playerPlace();
    appearingText->Animate(fmt::format("{0}{1} place", place, OrdinalSuffix(place)));
}

} // namespace Tarquen
