#pragma once

#include "ads/IntegrationManager.h"
#include "ads/mediation/MaxSDKAds.h"
#include "ads/mediation/MaxSDKSettings.h"
#include "engine/base/Log.h"

namespace VantorelTools {

/// The real source of advertisements. In every build mode it starts the mediation as soon as there is a
/// network, which also settles whether the player must be asked for consent.
class MaxSDKManager : public IntegrationManager<MaxSDKManager>, public IAdsSource {
public:
    bool logging = false;

    static MaxSDKSettings& settings() { return MaxSDKSettings::instance(); }
    static bool internet();

    bool rewardedVideoUsed() const { return settings().rewardedVideosEnabled; }
    bool interstitialAdUsed() const { return settings().interstitialsEnabled; }
    bool bannerAdUsed() const { return settings().bannerAdsEnabled; }
    const std::string& maxSDKKey() const { return settings().SDKKey; }
    const std::string& rewardedAdUnitId() const { return settings().currPlatform().rewardedAdUnitId; }
    const std::string& interstitialAdUnitId() const { return settings().currPlatform().interstitialAdUnitId; }
    const std::string& bannerAdUnitId() const { return settings().currPlatform().bannerAdUnitId; }

    /// Whether the mediation has reported its start.
    bool inited() const { return _inited; }

    MaxSDKRewardedVideo* rewarded() override { return _rewarded.get(); }
    MaxSDKInterstitial* interstitial() override { return _interstitial.get(); }
    MaxSDKBanner* banner() override { return _banner.get(); }
    void SetUserConscent(bool accepted) override;
    bool conscentRequired() const override { return _conscentRequired; }

    void ShowMaxSDKDebugTool();

    /// Logs only while `logging` is set.
    template <class... Args>
    void Trace(fmt::format_string<Args...> format, Args&&... args) const {
        if (logging)
            Log::Info(format, std::forward<Args>(args)...);
    }

private:
    void Awake() override;
    void Update() override;
    Task<> InitSDKWhenInternetAvailable();
    void OnStarted(const MediationConfiguration& configuration);
    void DecideConscent(const MediationConfiguration& configuration);

    bool _inited = false;
    std::unique_ptr<MaxSDKRewardedVideo> _rewarded;
    std::unique_ptr<MaxSDKInterstitial> _interstitial;
    std::unique_ptr<MaxSDKBanner> _banner;
    bool _conscentRequired = false;

    BOOST_DESCRIBE_CLASS(MaxSDKManager, (IntegrationManager<MaxSDKManager>), (logging), (), ())
};

} // namespace VantorelTools
