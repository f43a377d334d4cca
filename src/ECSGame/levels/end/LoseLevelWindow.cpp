/*
 * Opens the window for a lost level and connects its buttons, one leading back to the menu, the
 * other on with the same level.
 */
#include "ECSGame/levels/end/LoseLevelWindow.h"

#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void LoseLevelWindow::Show() {
    const Ref<LoseLevelWindow> window = Windows::Get<LoseLevelWindow>({}, true);
    window->ShowAfter(window->showingDelay);
}

std::string LoseLevelWindow::shownText() const {
    return EndLevelWindow::shownText() + "\nFAILED!";
}

void LoseLevelWindow::OnContinueAdWatched() {
    SetShown(false);
    // Goes straight from lost to playing, without the menu and its leave notification.
    levelsController().ContinueAfterLose();
}

void LoseLevelWindow::Awake() {
    if (restartLevelButton)
        restartLevelButton->onClick().Subscribe(*this, &LoseLevelWindow::OnRestartLevelPressed);
    if (continueForAdButton)
        continueForAdButton->SubscribeAdWatched(*this, [this] { OnContinueAdWatched(); });
}

void LoseLevelWindow::OnEnable() {
    EndLevelWindow::OnEnable();
    // Decided at each opening, so a change of AdsEnabled shows the next time.
    Utils::SetActiveSafe(continueForAdButton, proposeAds());
}

} // namespace VantorelTools
