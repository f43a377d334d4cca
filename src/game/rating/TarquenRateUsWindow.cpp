/*
 * Turns clicks on stars into a rating. Each RateStar raises its own index, the window lights the
 * stars up to it, and Rate acts on the number chosen. Rating and dismissing both end in Close,
 * which counts the showing before the window goes.
 */
#include "game/rating/TarquenRateUsWindow.h"

#include "game/rating/TarquenRateApp.h"
#include "game/services/HCAnalyticsManager.h"
#include "services/rate_app/RateApp.h"
#include "utils/Collections.h"
#include "utils/scene/SafeSetters.h"

namespace Tarquen {

namespace {
constexpr int BestRating = 5;
}

void RateStar::Awake() {
    object().RequireComponent<Button>().onClick().Subscribe(*this, [this] { _selected.Raise(index); });
}

void TarquenRateUsWindow::SetStarActive(int index) {
    Utils::ForEachWithInd(
        stars, [&](const Ref<RateStar>& star, int i) { Utils::SetActiveSafe(star->ActiveStar, i <= index); });
    // Indices start at 0, so a click on index 2 lights three stars and stores 3. That leaves 0
    // free to mean that nothing is chosen.
    _lastIndex = index + 1;
}

void TarquenRateUsWindow::Rate() {
    if (_lastIndex == 0)
        return Utils::SetActiveSafe(hintText, true);
    HCAnalyticsManager::OnRateUs(_lastIndex);
    if (_lastIndex == BestRating)
        RateApp::Open();
    // Any rating ends the requests, not just the one that opens RateApp.
    Controller::Require<TarquenRateApp>().NeverShowAgain();
    Close();
}

void TarquenRateUsWindow::Close() {
    Controller::Require<TarquenRateApp>().IncrementShown();
    OnClosePressed();
}

void TarquenRateUsWindow::Start() {
    Utils::ForEachWithInd(stars, [this](const Ref<RateStar>& star, int i) {
        // The position in the list becomes the star's index, so the order of the list decides how
        // many stars a click stands for.
        star->index = i;
        star->eSelected().Subscribe(*this, &TarquenRateUsWindow::SetStarActive);
    });
    rateButton->onClick().Subscribe(*this, &TarquenRateUsWindow::Rate);
    closeButton->onClick().Subscribe(*this, &TarquenRateUsWindow::CloseButtonPressed);
}

void TarquenRateUsWindow::OnEnable() {
    Utils::SetActiveSafe(hintText, false);
    for (const Ref<RateStar>& star : stars)
        Utils::SetActiveSafe(star->ActiveStar, false);
}

} // namespace Tarquen
