/*
 * Puts analytics reports, a "shown" flag and a minimum interval around the advertisements of the
 * base manager. A request stores its callbacks and raises the flag, and Finish lowers it and
 * passes a success on. When an advertisement is hidden, the timer that InterstitialTimerReady
 * checks starts again.
 */
#include "game/services/TarquenAdsManager.h"

#include "engine/ports/Clock.h"
#include "game/services/HCAnalyticsManager.h"

namespace Tarquen {

namespace {

std::int64_t GetTotalSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(ports().clock->utcNow().time_since_epoch())
        .count();
}

} // namespace

bool TarquenAdsManager::InterstitialTimerReady() const {
    // With the default interval of 40 and a last advertisement at second 1000, second 1039 is too
    // soon and 1040 is ready. The initial -1 lets the first interstitial through on any ordinary
    // present-day clock.
    return GetTotalSeconds() - _lastInterstitialSecondsTimestamp >= interstitialMinimumInterval;
}

void TarquenAdsManager::ResetInterstitialTimer() {
    _lastInterstitialSecondsTimestamp = GetTotalSeconds();
}

void TarquenAdsManager::ShowInterstitial(const std::string& nameInAnalytics, std::function<void()> onSuccess,
                                         std::function<void()> onHidden) {
    // Both checks precede any change, so a refused request leaves the flag and the stored
    // callbacks untouched.
    if (!InterstitialTimerReady() || !interstitial().available())
        return;
    HCAnalyticsManager::OnAdPressed(AdType::Interstitial, nameInAnalytics, true);
    _adShown = true;
    _onAdSuccess = std::move(onSuccess);
    _onAdFailed = std::move(onHidden);
    // The callback may run after this component is gone, so it holds a Ref and tests it before
    // use.
    interstitial().Show([self = Ref(this), nameInAnalytics] {
        if (!self)
            return;
        self->_onAdFailed = nullptr;
        self->Finish(AdType::Interstitial, nameInAnalytics, true);
    });
}

void TarquenAdsManager::ShowRewarded(const std::string& nameInAnalytics, std::function<void()> onSuccess) {
    HCAnalyticsManager::OnAdPressed(AdType::RewardedVideo, nameInAnalytics, rewarded().available());
    _adShown = true;
    _onAdSuccess = std::move(onSuccess);
    rewarded().Show([self = Ref(this), nameInAnalytics](bool success) {
        if (self)
            self->Finish(AdType::RewardedVideo, nameInAnalytics, success);
    });
}

void TarquenAdsManager::OnInterstitialHidden() {
    AdsManager::OnInterstitialHidden();
    ResetInterstitialTimer();
}

void TarquenAdsManager::OnRewardedHidden(bool success) {
    AdsManager::OnRewardedHidden(success);
    if (const auto onAdFailed = _onAdFailed)
        onAdFailed();
    _adShown = false;
    ResetInterstitialTimer();
}

void TarquenAdsManager::Finish(AdType type, const std::string& nameInAnalytics, bool success) {
    HCAnalyticsManager::OnAdShowingFinished(type, nameInAnalytics, success);
    // The request is wound up first, because its callback may make the next one.
    _adShown = false;
    // The slot is emptied before the call, so a new request made inside the callback can store its
    // own there without losing it. After a failure the callback is dropped uncalled.
    if (const auto onSuccess = std::exchange(_onAdSuccess, nullptr); onSuccess && success)
        onSuccess();
}

} // namespace Tarquen
