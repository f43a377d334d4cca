/*
 * Lets one setting decide whether the pretended advertisements are available, and sends each Show
 * through one coroutine whose template argument names the window to open.
 */
#include "ads/simulated/MockingAdsSource.h"

#include "ads/AdsSettings.h"
#include "ads/simulated/VideoAdNativeWindow.h"
#include "core/time/AsyncUtils.h"

namespace VantorelTools {

namespace {

bool HasAds() {
    return !AdsSettings::instance().mockedAdsSimulateNoAds;
}

// The callback is taken by value, so the coroutine keeps its own copy during the wait.
template <class AdWindow, class Completion>
Task<> OpenAfterDelay(Completion onCompleted) {
    co_await AsyncUtils::SimulateInternetDelayIfDebug();
    AdWindow::Show(std::move(onCompleted));
}

} // namespace

bool MockedRewardedVideo::available() const {
    return HasAds();
}

void MockedRewardedVideo::Show(std::function<void(bool)> onCompleted) {
    OpenAfterDelay<RewardedNativeWindow>(std::move(onCompleted));
}

bool MockedInterstitial::available() const {
    return HasAds();
}

void MockedInterstitial::Show(std::function<void()> onCompleted) {
    OpenAfterDelay<InterstitialNativeWindow>(std::move(onCompleted));
}

bool MockedBanner::available() const {
    return HasAds();
}

void MockedBanner::Show() {
    // A banner reports to nobody; the window's Close skips an empty function.
    OpenAfterDelay<BannerNativeWindow>(std::function<void()>());
}

} // namespace VantorelTools
