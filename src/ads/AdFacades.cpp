/*
 * Puts rewarded, interstitial and banner ads behind facades that look up the source in use through
 * AdsManager on each call. Show checks availability, reports to the manager and then starts the
 * ad; for the two full-screen kinds the hiding is reported before the caller's callback runs. The
 * Showing coroutines wrap the same callbacks for code that waits. In the omit mode no ad is shown
 * and the full-screen kinds complete at once.
 */
#include "ads/AdFacades.h"

#include "ads/AdsManager.h"
#include "engine/async/Waits.h"
#include "ui/windows/MessageWindow.h"

namespace VantorelTools {

namespace {

// The member pointer picks which kind of ad to ask the source for, so the three facades share one
// null check. The result is null when no source is in use or when it returns none for that kind.
template <class Kind>
Kind* SourceOf(AdsManager& manager, AdType type, Kind* (IAdsSource::*kind)()) {
    IAdsSource* source = manager.GetUsedAdsSourceSDK(type);
    return source ? (source->*kind)() : nullptr;
}

bool CanServe(const AdsManager& manager, const auto* source) {
    return source && source->available() && !manager.isInSimulatedDelay();
}

} // namespace

bool RewardedVideoSource::omit() const {
    return _manager.sourceTypeRewarded() == AdSourceType::omitShowingAndSuccess;
}

bool RewardedVideoSource::available() const {
    // omit comes first, so this mode counts as available even without a source.
    return omit() || CanServe(_manager, source());
}

void RewardedVideoSource::Show(std::function<void(bool)> onCompleted) {
    if (!onCompleted)
        onCompleted = [](bool) {};
    if (!available()) {
        MessageWindow::Show("No ad available, try again later");
        return onCompleted(false);
    }
    if (omit())
        return onCompleted(true);

    _manager.OnRewardedShown();
    // The ad can outlast the manager, so the callback holds a Ref and checks it. The caller gets
    // its result either way.
    source()->Show([manager = Ref(_manager), onCompleted](bool success) {
        if (manager)
            manager->OnRewardedHidden(success);
        onCompleted(success);
    });
}

void RewardedVideoSource::Show(std::function<void()> onSuccess) {
    Show([onSuccess](bool success) {
        if (success && onSuccess)
            onSuccess();
    });
}

Task<bool> RewardedVideoSource::Showing() {
    // Shared with the callback, so the callback still has a valid place to write if the coroutine
    // is destroyed before the ad ends. The empty optional means no answer yet, which a plain bool
    // could not tell from failure.
    const auto result = std::make_shared<std::optional<bool>>();
    Show([result](bool success) { *result = success; });
    while (!*result)
        co_await EndOfFrame();
    co_return **result;
}

IRewardedVideoSource* RewardedVideoSource::source() const {
    return SourceOf(_manager, AdType::RewardedVideo, &IAdsSource::rewarded);
}

bool InterstitialSource::omit() const {
    return _manager.sourceTypeInterstitial() == AdSourceType::omitShowingAndSuccess;
}

bool InterstitialSource::available() const {
    // The manager's timer holds back real ads only; the omit mode bypasses it.
    return omit() || (CanServe(_manager, source()) && _manager.interstitialWithTimerAvailable());
}

void InterstitialSource::Show(std::function<void()> onCompleted) {
    if (!onCompleted)
        onCompleted = [] {};
    if (omit() || !available())
        return onCompleted();

    _manager.OnInterstitialShown();
    source()->Show([manager = Ref(_manager), onCompleted] {
        if (manager)
            manager->OnInterstitialHidden();
        onCompleted();
    });
}

Task<> InterstitialSource::Showing() {
    const auto completed = std::make_shared<bool>(false);
    Show([completed] { *completed = true; });
    while (!*completed)
        co_await EndOfFrame();
}

IInterstitialSource* InterstitialSource::source() const {
    return SourceOf(_manager, AdType::Interstitial, &IAdsSource::interstitial);
}

bool BannerSource::omit() const {
    return _manager.sourceTypeBanner() == AdSourceType::omitShowingAndSuccess;
}

bool BannerSource::available() const {
    return omit() || CanServe(_manager, source());
}

void BannerSource::Show() {
    if (omit() || !available())
        return;
    _manager.OnBannerShown();
    source()->Show();
}

void BannerSource::Hide() {
    // Availability is not checked, so a banner already on screen can be hidden even when no new
    // one could be shown.
    if (IBannerSource* banner = source())
        banner->Hide();
}

void BannerSource::Destroy() {
    if (IBannerSource* banner = source())
        banner->Destroy();
}

IBannerSource* BannerSource::source() const {
    return SourceOf(_manager, AdType::Banner, &IAdsSource::banner);
}

} // namespace VantorelTools
