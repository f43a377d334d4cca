#pragma once

#include "ads/AdsManager.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Also spaces interstitials by the wall clock, so that time away from the game counts.
class TarquenAdsManager : public AdsManagerOf<TarquenAdsManager> {
public:
    /// Seconds after the end of an advertisement of either kind.
    int interstitialMinimumInterval = 40;

    bool AdShown() const { return _adShown; }
    bool InterstitialTimerReady() const;
    void ResetInterstitialTimer();

    /// Does nothing, and calls nothing, when it is too soon or there is none.
    void ShowInterstitial(const std::string& nameInAnalytics, std::function<void()> onSuccess,
                          std::function<void()> onHidden);
    void ShowRewarded(const std::string& nameInAnalytics, std::function<void()> onSuccess);

private:
    void OnInterstitialHidden() override;
    void OnRewardedHidden(bool success) override;
    void Finish(AdType type, const std::string& nameInAnalytics, bool success);

    std::int64_t _lastInterstitialSecondsTimestamp = -1;
    bool _adShown = false;
    std::function<void()> _onAdSuccess;
    std::function<void()> _onAdFailed;

    BOOST_DESCRIBE_CLASS(TarquenAdsManager, (AdsManagerOf<TarquenAdsManager>), (interstitialMinimumInterval),
                         (), ())
};

} // namespace Tarquen
