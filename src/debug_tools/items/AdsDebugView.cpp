/*
 * Ties the page's controls to the ads manager and the ads settings, and mirrors their state back.
 * AwakePlaying connects the controls, while UpdatePlaying polls availability, counters and
 * network. Results of shown ads arrive later in callbacks that merely raise a counter; the next
 * update puts it on screen.
 */
#include "debug_tools/items/AdsDebugView.h"

#include "ads/mediation/MaxSDKManager.h"
#include "engine/ports/Device.h"

namespace VantorelTools {

void AdsDebugView::AwakePlaying() {
    OnClick(*this, realAds, [this] { SetAdsType(AdSourceType::real); });
    OnClick(*this, mockedAds, [this] { SetAdsType(AdSourceType::mocked); });
    OnClick(*this, omitAds, [this] { SetAdsType(AdSourceType::omitShowingAndSuccess); });
    AddToggle(
        *mockedUnavailable, [] { return settings().mockedAdsSimulateNoAds; },
        [](bool on) { settings().mockedAdsSimulateNoAds = on; });

    // The cast gives access to the reflected type name. A missing source and one that is not a
    // component both end as null and show the same fallback text.
    const auto* source = dynamic_cast<const Component*>(AdsManager::adsSourceSDK());
    adSourceTitle->SetText(source ? source->type().name : "No ads source");
}

void AdsDebugView::OnEnablePlaying() {
    KVZModuleDebugPanel::OnEnablePlaying();
    // Looked up whenever the page is enabled, so a manager that has appeared since the last time
    // is noticed.
    maxSDKParent->SetActive(static_cast<bool>(MaxSDKManager::instance()));
    gmaSDKParent->SetActive(false);
}

void AdsDebugView::UpdatePlaying() {
    UpdateSourceButtons();
    rewardedAvailable->SetIsOn(ads() && ads()->rewarded().available());
    interstitialAvailable->SetIsOn(ads() && ads()->interstitial().available());
    bannerAvailable->SetIsOn(ads() && ads()->banner().available());
    rewardedSuccesses->SetText(std::to_string(_rewardedSuccessesCount));
    rewardedFails->SetText(std::to_string(_rewardedFailsCount));
    interstitialSuccesses->SetText(std::to_string(_interstitialSuccessesCount));
    internet->SetText(ports().device->networkReachable() ? "Reachable" : "NotReachable");
}

void AdsDebugView::UpdateSourceButtons() {
    // With no manager all three buttons are off; with one, the button of the source in use is off.
    const auto offered = [](AdSourceType type) { return ads() && ads()->sourceTypeRewarded() != type; };
    realAds->SetInteractable(offered(AdSourceType::real));
    mockedAds->SetInteractable(offered(AdSourceType::mocked));
    omitAds->SetInteractable(offered(AdSourceType::omitShowingAndSuccess));
}

// Needs an existing manager.
void AdsDebugView::SetAdsType(AdSourceType type) {
    ads()->SetSourceType(type);
    // Switches off the button just clicked at once, without waiting for the next update.
    UpdateSourceButtons();
}

void AdsDebugView::OnShowRewardedPressed() {
    if (!ads())
        return;
    // The advertisement may outlast this page, so the callback holds a Ref and tests it before
    // touching the counters.
    ads()->rewarded().Show([self = Ref(this)](bool success) {
        // Both branches are int members, so the conditional yields the counter itself and `++`
        // raises it in place.
        if (self)
            ++(success ? self->_rewardedSuccessesCount : self->_rewardedFailsCount);
    });
}

void AdsDebugView::OnShowInterstitialPressed() {
    if (!ads())
        return;
    // This callback brings no result, hence a single counter for this kind.
    ads()->interstitial().Show([self = Ref(this)] {
        if (self)
            ++self->_interstitialSuccessesCount;
    });
}

void AdsDebugView::OnBannerPressed() {
    if (ads())
        ads()->banner().Show();
}

void AdsDebugView::OnMaxSDKDebugPressed() {
    if (MaxSDKManager::instance())
        MaxSDKManager::instance()->ShowMaxSDKDebugTool();
}

void AdsDebugView::LoadAdPressed() {
    if (MaxSDKRewardedVideo* rewarded = MaxSDKRewardedVideo::instance())
        rewarded->StartLoading();
}

} // namespace VantorelTools
