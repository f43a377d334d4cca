#pragma once

#include "ads/AdsSource.h"
#include "engine/ports/AdMediation.h"

#include <vector>

// The three kinds of advertisement over the mediation. Their manager owns them.
namespace VantorelTools {

class MaxSDKManager;

/// Hears the mediation's events for one format.
class MaxSDKAdUnit {
public:
    MaxSDKAdUnit(const MaxSDKAdUnit&) = delete;
    virtual ~MaxSDKAdUnit() = default;

protected:
    MaxSDKAdUnit(MaxSDKManager& manager, AdFormat format, std::string adUnitId);

    virtual void OnEvent(const AdEvent& event) = 0;

    MaxSDKManager& _manager;
    const AdFormat _format;
    const std::string _adUnitId;
};

/// Keeps an advertisement loaded: a load follows every end of a show, and every failure after a pause.
class MaxSDKFullScreenAd : public MaxSDKAdUnit {
public:
    bool isShowing() const { return _isShowing; }

    virtual void StartLoading();

    /// For the manager, every frame. Polled rather than awaited, so that failing loads take no memory.
    void RetryDueLoads();

protected:
    using MaxSDKAdUnit::MaxSDKAdUnit;

    bool loaded() const;
    bool canShow() const;
    void RetryLater();

    bool _isShowing = false;

private:
    /// In real seconds, rising.
    std::vector<double> _retryTimes;
};

class MaxSDKRewardedVideo final : public MaxSDKFullScreenAd, public IRewardedVideoSource {
public:
    MaxSDKRewardedVideo(MaxSDKManager& manager, std::string rewardedAdUnitId);

    /// Null until the mediation has started, or when rewarded videos are switched off.
    static MaxSDKRewardedVideo* instance();

    bool available() const override;

    /// The first of the show's end events decides the result.
    void Show(std::function<void(bool)> onCompleted) override;
    void StartLoading() override;

private:
    void OnEvent(const AdEvent& event) override;
    void ShowingComplete(bool success);

    std::function<void(bool)> _onCompleted;
};

class MaxSDKInterstitial final : public MaxSDKFullScreenAd, public IInterstitialSource {
public:
    MaxSDKInterstitial(MaxSDKManager& manager, std::string adUnitId);

    bool available() const override;
    void Show(std::function<void()> onCompleted) override;
    void StartLoading() override;

private:
    void OnEvent(const AdEvent& event) override;
    void OnShowingStopped();

    std::function<void()> _onCompleted;
};

/// Appears when it has loaded; a failed load is not retried.
class MaxSDKBanner final : public MaxSDKAdUnit, public IBannerSource {
public:
    MaxSDKBanner(MaxSDKManager& manager, std::string adUnitId);

    bool available() const override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    void OnEvent(const AdEvent& event) override;
};

} // namespace VantorelTools
