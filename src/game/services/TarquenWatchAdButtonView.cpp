/*
 * Sends the button's requests to TarquenAdsManager under its analytics name, and shows the loading
 * object while no advertisement is available.
 */
#include "game/services/TarquenWatchAdButtonView.h"

#include "game/services/TarquenAdsManager.h"
#include "utils/scene/SafeSetters.h"

namespace Tarquen {

void TarquenWatchAdButtonView::Refresh() {
    WatchAdButtonView::Refresh();
    Utils::SetActiveSafe(adLoadingParent, !available());
}

void TarquenWatchAdButtonView::InterstitialShow() {
    // If the manager refuses the request, neither callback runs.
    TarquenAdsManager::instance()->ShowInterstitial(nameInAnalytics, Reporting(true), Reporting(false));
}

void TarquenWatchAdButtonView::RewardedShow() {
    TarquenAdsManager::instance()->ShowRewarded(nameInAnalytics, Reporting(true));
}

} // namespace Tarquen
