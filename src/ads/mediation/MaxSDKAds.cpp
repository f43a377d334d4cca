/*
 * Drives rewarded videos, interstitials and banners through the mediation port. Commands go out
 * through the port, and results come back as events that the base class filters by format and
 * hands to OnEvent. The full-screen kinds keep one pending callback each, empty it when a show
 * ends and then request the next load. Failed loads are queued, and restarted by the manager's
 * polling of RetryDueLoads.
 */
#include "ads/mediation/MaxSDKAds.h"

#include "ads/mediation/MaxSDKManager.h"
#include "engine/app/Time.h"

namespace VantorelTools {

namespace {
constexpr double RetrySeconds = 3;
}

using Kind = AdEvent::Kind;

MaxSDKAdUnit::MaxSDKAdUnit(MaxSDKManager& manager, AdFormat format, std::string adUnitId)
    : _manager(manager), _format(format), _adUnitId(std::move(adUnitId)) {
    // The subscription is tied to the manager but the lambda holds this unit, so the unit has to
    // live as long as the manager. The manager keeps to that by creating each unit once and not
    // replacing it.
    ports().adMediation->onAdEvent().Subscribe(manager, [this](const AdEvent& event) {
        // Only the format is compared, not the ad unit id, so this relies on there being one unit
        // for each format.
        if (event.format == _format)
            OnEvent(event);
    });
}

void MaxSDKFullScreenAd::StartLoading() {
    ports().adMediation->Load(_format, _adUnitId);
}

void MaxSDKFullScreenAd::RetryDueLoads() {
    // The front is the earliest time, because every entry is added with the same delay. Failures
    // at 10 and 11 fall due at 13 and 14, so a frame at 13.5 starts one load and leaves the other
    // waiting.
    while (!_retryTimes.empty() && _retryTimes.front() <= Time::preciseRealtime()) {
        // Removed before the load starts, so a failure reported during that call just adds a new
        // entry at the back.
        _retryTimes.erase(_retryTimes.begin());
        StartLoading();
    }
}

bool MaxSDKFullScreenAd::loaded() const {
    return ports().adMediation->IsReady(_format, _adUnitId);
}

bool MaxSDKFullScreenAd::canShow() const {
    // The manager sets inited last in its start handler, so nothing can be shown while the units
    // are still being created.
    return _manager.inited() && loaded() && MaxSDKManager::internet();
}

void MaxSDKFullScreenAd::RetryLater() {
    _retryTimes.push_back(Time::preciseRealtime() + RetrySeconds);
}

MaxSDKRewardedVideo::MaxSDKRewardedVideo(MaxSDKManager& manager, std::string rewardedAdUnitId)
    : MaxSDKFullScreenAd(manager, AdFormat::Rewarded, std::move(rewardedAdUnitId)) {
    _manager.Trace("MaxSDKRewardedVideo.Init rewardedAdUnitId={0}", _adUnitId);
    // The class is final, so this virtual call from the constructor runs its own override, trace
    // included.
    StartLoading();
}

MaxSDKRewardedVideo* MaxSDKRewardedVideo::instance() {
    return MaxSDKManager::instance() ? MaxSDKManager::instance()->rewarded() : nullptr;
}

bool MaxSDKRewardedVideo::available() const {
    return _manager.rewardedVideoUsed() && canShow();
}

void MaxSDKRewardedVideo::Show(std::function<void(bool)> onCompleted) {
    _manager.Trace("MaxSDKRewardedVideo.ShowRewardedVideo");
    // Asks only whether a video is loaded. The enabled switch, the start of the mediation and the
    // network are checked in available().
    if (loaded()) {
        _manager.Trace("MaxSDKRewardedVideo.video ready");
        // Stored before the port is called, so that an end event raised during that call finds the
        // callback.
        _onCompleted = std::move(onCompleted);
        _isShowing = true;
        ports().adMediation->Show(_format, _adUnitId);
    } else {
        _manager.Trace("MaxSDK video not ready");
        // Answers the caller directly and leaves _onCompleted as it was, so a show in progress
        // keeps its own callback.
        if (onCompleted)
            onCompleted(false);
    }
}

void MaxSDKRewardedVideo::StartLoading() {
    _manager.Trace("MaxSDKRewardedVideo.StartLoading");
    MaxSDKFullScreenAd::StartLoading();
}

void MaxSDKRewardedVideo::OnEvent(const AdEvent& event) {
    const auto trace = [&](std::string_view name) {
        _manager.Trace("MaxSDKRewardedVideo.OnRewardedAd{0}Event {1}", name, event.adUnitId);
    };
    switch (event.kind) {
    case Kind::Loaded:
        return trace("Loaded");
    case Kind::Displayed:
        return trace("Displayed");
    case Kind::Clicked:
        return trace("Clicked");
    case Kind::LoadFailed:
        _manager.Trace("MaxSDKRewardedVideo.OnRewardedAdFailedEvent: {0}, code: {1}, message: {2}",
                       event.adUnitId, event.errorCode, event.errorMessage);
        return RetryLater();
    case Kind::DisplayFailed:
        _manager.Trace("MaxSDKRewardedVideo.OnRewardedAdFailedToDisplayEvent {0}, code: {1}, message: {2}",
                       event.adUnitId, event.errorCode, event.errorMessage);
        return ShowingComplete(false);
    case Kind::Hidden:
        trace("Dismissed");
        // After a reward the callback has already been taken, so this false reaches nobody.
        // Without a reward it is what tells the caller that the video was not watched to its end.
        return ShowingComplete(false);
    case Kind::RewardReceived:
        trace("ReceivedReward");
        return ShowingComplete(true);
    }
}

void MaxSDKRewardedVideo::ShowingComplete(bool success) {
    _manager.Trace("MaxSDKRewardedVideo.ShowingComplete success={0}", success);
    // Cleared before the callback, so that the callback sees the show as ended, and a show it
    // starts can set the flag again.
    _isShowing = false;
    // Taken out first, because it may start the next show.
    if (const auto onCompleted = std::exchange(_onCompleted, nullptr))
        Guarded([&] { onCompleted(success); });
    StartLoading();
}

MaxSDKInterstitial::MaxSDKInterstitial(MaxSDKManager& manager, std::string adUnitId)
    : MaxSDKFullScreenAd(manager, AdFormat::Interstitial, std::move(adUnitId)) {
    StartLoading();
}

bool MaxSDKInterstitial::available() const {
    return _manager.interstitialAdUsed() && canShow();
}

void MaxSDKInterstitial::Show(std::function<void()> onCompleted) {
    _manager.Trace("MaxSDK ShowInterstitial, available = {0}", available());
    // Stored before the check because the refusal below also ends in OnShowingStopped, which takes
    // the callback from here. A caller refused for lack of an advertisement is thus still
    // completed, and a new load is requested.
    _onCompleted = std::move(onCompleted);
    _isShowing = true;
    if (available())
        ports().adMediation->Show(_format, _adUnitId);
    else
        OnShowingStopped();
}

void MaxSDKInterstitial::StartLoading() {
    _manager.Trace("MaxSDK interstitial StartLoading");
    MaxSDKFullScreenAd::StartLoading();
}

void MaxSDKInterstitial::OnEvent(const AdEvent& event) {
    switch (event.kind) {
    case Kind::Loaded:
        return _manager.Trace("MaxSDK OnInterstitialLoadedEvent");
    case Kind::LoadFailed:
        _manager.Trace("MaxSDK OnInterstitialFailedEvent: {0}, {1}", event.errorCode, event.errorMessage);
        return RetryLater();
    // A failed display ends the show just as a dismissal does. The callback has no argument, so
    // the caller can't tell the two apart.
    case Kind::DisplayFailed:
        _manager.Trace("MaxSDK InterstitialFailedToDisplayEvent: code {0}, message: {1}", event.errorCode,
                       event.errorMessage);
        return OnShowingStopped();
    case Kind::Hidden:
        _manager.Trace("MaxSDK OnInterstitialDismissedEvent");
        return OnShowingStopped();
    default:
        return;
    }
}

void MaxSDKInterstitial::OnShowingStopped() {
    _manager.Trace("MaxSDK interstitial OnShowingStopped");
    _isShowing = false;
    // Emptied before the call, so a callback that calls Show again stores its successor without
    // having it wiped afterwards.
    if (const auto onCompleted = std::exchange(_onCompleted, nullptr))
        Guarded(onCompleted);
    StartLoading();
}

MaxSDKBanner::MaxSDKBanner(MaxSDKManager& manager, std::string adUnitId)
    : MaxSDKAdUnit(manager, AdFormat::Banner, std::move(adUnitId)) {}

bool MaxSDKBanner::available() const {
    // Does not ask whether a banner has loaded, since loading begins only with Show().
    return MaxSDKManager::internet() && _manager.bannerAdUsed();
}

void MaxSDKBanner::Show() {
    // There is no need to wait for the mediation: a banner exists only once that has started.
    _manager.Trace("MaxSDK Banner_Show");
    _manager.Trace("MaxSDK banner StartLoading");
    // This only requests the banner. It becomes visible when OnEvent receives Loaded and calls the
    // port's Show.
    ports().adMediation->CreateBanner(_adUnitId, BannerPosition::BottomCenter);
}

void MaxSDKBanner::Hide() {
    _manager.Trace("MaxSDK Banner_Hide");
    ports().adMediation->HideBanner(_adUnitId);
}

void MaxSDKBanner::Destroy() {
    _manager.Trace("MaxSDK Banner_Destroy");
    ports().adMediation->DestroyBanner(_adUnitId);
}

void MaxSDKBanner::OnEvent(const AdEvent& event) {
    if (event.kind == Kind::Loaded) {
        _manager.Trace("MaxSDK Banner_OnAdLoadedEvent");
        ports().adMediation->Show(_format, _adUnitId);
    } else if (event.kind == Kind::LoadFailed) {
        _manager.Trace("MaxSDK Banner_OnAdLoadFailedEvent with error code: {0}", event.errorCode);
    } else if (event.kind == Kind::Clicked) {
        _manager.Trace("MaxSDK Banner_OnAdClickedEvent");
    }
}

} // namespace VantorelTools
