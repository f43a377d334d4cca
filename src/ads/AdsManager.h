#pragma once

#include "ads/AdFacades.h"
#include "ads/AdsSettings.h"
#include "ads/simulated/MockingAdsSource.h"
#include "engine/scene/SceneObject.h"

namespace VantorelTools {

/// The one way to advertisements. It picks their source by the build mode, pauses game time while one is on
/// screen and spaces interstitials. A game derives its own from AdsManagerOf and puts it in its scene.
class AdsManager : public Component {
public:
    static constexpr bool AdsEnabled = true;

    bool stopTimeOnAds = true;
    bool useInterstitialTimer = true;
    /// Real seconds from the end of any advertisement to the next interstitial.
    float interstitialInterval = 40;

    /// From the request for a rewarded video or an interstitial until its end.
    bool isShowingAd = false;

    /// The manager that woke last.
    static const Ref<AdsManager>& instance();
    static AdsSettings& config() { return AdsSettings::instance(); }

    /// The real source, or null. The scene is searched once in a run.
    static IAdsSource* adsSourceSDK();

    RewardedVideoSource& rewarded() { return _rewarded; }
    InterstitialSource& interstitial() { return _interstitial; }
    BannerSource& banner() { return _banner; }

    virtual bool turnOffAdsInTutorial() const { return true; }
    virtual bool inTutorial() const { return false; }

    virtual AdSourceType GetSourceType(AdType) const { return GetSourceType(); }
    virtual AdSourceType GetSourceType() const { return config().typeInBuild(); }
    /// For the rest of the run.
    virtual void SetSourceType(AdSourceType sourceType) { config().typeInBuild() = sourceType; }

    AdSourceType sourceTypeRewarded() const { return GetSourceType(AdType::RewardedVideo); }
    AdSourceType sourceTypeInterstitial() const { return GetSourceType(AdType::Interstitial); }
    AdSourceType sourceTypeBanner() const { return GetSourceType(AdType::Banner); }

    /// Null when advertisements of that kind are omitted or have no source.
    IAdsSource* GetUsedAdsSourceSDK(AdType type);

    bool interstitialWithTimerAvailable() const;
    float realTimeSinceAdShown() const;

    /// Outside release builds nothing is available for a moment after the start and after each advertisement.
    bool isInSimulatedDelay() const;

    Task<> WhileAdsShowing();

protected:
    AdsManager() = default;

    void Awake() override;

    virtual void OnAdShown();
    virtual void OnAdHidden();
    virtual void OnInterstitialShown() { OnAdShown(); }
    virtual void OnInterstitialHidden() { OnAdHidden(); }
    virtual void OnRewardedShown() { OnAdShown(); }
    virtual void OnRewardedHidden(bool /*success*/) { OnAdHidden(); }
    virtual void OnBannerShown() {}

private:
    friend RewardedVideoSource;
    friend InterstitialSource;
    friend BannerSource;

    MockingAdsSource _mockedAdsSource;
    float _adHiddenRealTime = -1;
    RewardedVideoSource _rewarded{*this};
    InterstitialSource _interstitial{*this};
    BannerSource _banner{*this};

    BOOST_DESCRIBE_CLASS(AdsManager, (Component), (stopTimeOnAds, useInterstitialTimer, interstitialInterval),
                         (), ())
};

/// Gives the game's manager an instance of its own type.
template <class TSelf>
class AdsManagerOf : public AdsManager {
public:
    static const Ref<TSelf>& instance() { return *_typedInstance; }

protected:
    void Awake() override {
        AdsManager::Awake();
        *_typedInstance = static_cast<TSelf*>(this);
    }

private:
    static inline Static<Ref<TSelf>> _typedInstance;

    BOOST_DESCRIBE_CLASS(AdsManagerOf, (AdsManager), (), (), ())
};

} // namespace VantorelTools
