/*
 * Holds the scene references, the handlers and the counters behind the Ads tab. The manager and
 * the settings are fetched through accessors at each use and not cached, so the page works with
 * whichever instance exists at that moment. The counters belong to the page object and link the
 * callbacks of shown ads with the texts refreshed in the update.
 */
#pragma once

#include "ads/AdsManager.h"
#include "debug_tools/panel/DebugPanelItemView.h"
#include "engine/ui/Text.h"

namespace VantorelTools {

/// The Ads tab: switches the source, shows each kind of advertisement and counts the results.
class AdsDebugView : public KVZModuleDebugPanel {
public:
    Ref<SceneObject> maxSDKParent;
    // Switched off whenever the page is enabled.
    Ref<SceneObject> gmaSDKParent;
    Ref<Toggle> rewardedAvailable;
    Ref<Toggle> interstitialAvailable;
    Ref<Toggle> bannerAvailable;
    // An input, unlike the three toggles above, which every update overwrites: it edits
    // `mockedAdsSimulateNoAds` in the settings.
    Ref<Toggle> mockedUnavailable;
    Ref<Text> adSourceTitle;
    Ref<Text> rewardedSuccesses;
    Ref<Text> rewardedFails;
    Ref<Text> interstitialSuccesses;
    Ref<Text> internet;
    Ref<Button> realAds;
    Ref<Button> mockedAds;
    Ref<Button> omitAds;

    static AdsSettings& settings() { return AdsSettings::instance(); }
    // May be empty, so test it before use.
    static const Ref<AdsManager>& ads() { return AdsManager::instance(); }

    std::string tab() const override { return "Ads"; }
    std::string module() const override { return "ADS"; }
    bool wholeTab() const override { return true; }

    void SetAdsType(AdSourceType type);

    // Each does nothing when the scene lacks what it needs.

    void OnShowRewardedPressed();
    void OnShowInterstitialPressed();
    void OnBannerPressed();
    void OnMaxSDKDebugPressed();
    void OnGMASDKDebugPressed() {}
    void LoadAdPressed();

private:
    void AwakePlaying() override;
    void OnEnablePlaying() override;
    void UpdatePlaying() override;
    void UpdateSourceButtons();

    // The counts start at zero with each new page object and are not stored.
    int _rewardedSuccessesCount = 0;
    int _rewardedFailsCount = 0;
    int _interstitialSuccessesCount = 0;

    BOOST_DESCRIBE_CLASS(AdsDebugView, (KVZModuleDebugPanel),
                         (maxSDKParent, gmaSDKParent, rewardedAvailable, interstitialAvailable,
                          bannerAvailable, mockedUnavailable, adSourceTitle, rewardedSuccesses, rewardedFails,
                          interstitialSuccesses, internet, realAds, mockedAds, omitAds),
                         (), ())
};

} // namespace VantorelTools
