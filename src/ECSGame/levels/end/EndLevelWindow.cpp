/*
 * Holds what the windows that close a level share: opening after a delay, numbering each
 * appearance and leaving for the menu. Delayed work keeps a Showing from its start and checks it
 * with IsCurrent after the wait.
 */
#include "ECSGame/levels/end/EndLevelWindow.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/levels/LevelBasedView.h"
#include "ECSGame/levels/MainMenuWindow.h"
#include "ECSGame/locations/LocationsView.h"
#include "ads/AdsManager.h"
#include "engine/async/Waits.h"
#include "services/haptics/Haptic.h"

namespace VantorelTools {

WinnableLocationsController& EndLevelWindow::levelsController() {
    return Controller::Require<WinnableLocationsController>();
}

bool EndLevelWindow::proposeAds() {
    return AdsManager::AdsEnabled;
}

std::string EndLevelWindow::shownText() const {
    return LocationsView::instance()->LocationName().value_or("");
}

void EndLevelWindow::OnRestartLevelPressed() {
    SetShown(false);
    levelsController().RestartLocation();
    MainMenuWindow::Show();
}

bool EndLevelWindow::IsCurrent(const Showing& showing) const {
    // A reset destroys every entity, and no later one has the same handle.
    return alive() && showing.number == _showing.number && ECSUtils::Exists(showing.level);
}

Task<> EndLevelWindow::ShowAfter(float delay) {
    // Carries the number of the latest appearance, so if the window is enabled during the wait,
    // this request lapses.
    const Showing request{_showing.number, levelsController().e()};
    co_await RealSeconds(delay);
    if (IsCurrent(request))
        SetShown(true);
}

void EndLevelWindow::OnEnable() {
    // The raised number makes sequences of the previous appearance fail IsCurrent.
    _showing = {_showing.number + 1, levelsController().e()};
    LevelBasedView::SetLevelText("");
    Utils::SetTextSafe(shownTextLabel, shownText());
    Haptic::Vibrate(HapticType::Medium);
}

void LeaveForNextLevel(Window& window) {
    window.SetShown(false);
    // Does nothing if the payment has already moved the level on, so no level is skipped.
    EndLevelWindow::levelsController().SettleWin();
    MainMenuWindow::Show();
}

} // namespace VantorelTools
