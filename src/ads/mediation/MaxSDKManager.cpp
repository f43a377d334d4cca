/*
 * Starts the mediation once the network is reachable and creates a unit for each enabled kind of
 * advertisement. Awake launches the waiting coroutine, which subscribes to the start event and
 * initialises the mediation. OnStarted then builds the units, settles consent and opens the way
 * for shows, while Update drives the retries of failed loads.
 */
#include "ads/mediation/MaxSDKManager.h"

#include "engine/async/Waits.h"

namespace VantorelTools {

bool MaxSDKManager::internet() {
    return ports().device->networkReachable();
}

void MaxSDKManager::SetUserConscent(bool accepted) {
    Trace("MaxSdk.SetHasUserConsent({0})", accepted);
    ports().adMediation->SetHasUserConsent(accepted);
}

void MaxSDKManager::ShowMaxSDKDebugTool() {
    // Asks the mediation itself, not _inited, which is set only at the end of OnStarted.
    const bool started = ports().adMediation->initialized();
    Trace("ShowMaxSDKDebugTool, {0}", started);
    if (started)
        ports().adMediation->ShowMediationDebugger();
}

void MaxSDKManager::Awake() {
    IntegrationManager::Awake();
    InitSDKWhenInternetAvailable();
}

void MaxSDKManager::Update() {
    // Null until OnStarted has run, and for good when this kind is switched off in the settings.
    if (_rewarded)
        _rewarded->RetryDueLoads();
    if (_interstitial)
        _interstitial->RetryDueLoads();
}

Task<> MaxSDKManager::InitSDKWhenInternetAvailable() {
    Trace("MaxSDK.Awake will be called when internet available");
    co_await Until([] { return internet(); });
    // The manager may have been destroyed during the wait, so this comes before its members are
    // used again.
    if (!alive())
        co_return;

    Trace("MaxSDK.Awake");
    IAdMediation& mediation = *ports().adMediation;
    // Subscribed before Initialize, so that a start reported during that call is not missed.
    mediation.onStarted().Subscribe(*this, &MaxSDKManager::OnStarted);
    mediation.SetSdkKey(maxSDKKey());
    mediation.Initialize();
    Trace("MaxSDK initialisation called");
}

void MaxSDKManager::OnStarted(const MediationConfiguration& configuration) {
    // A repeated start must not rebuild the units: the event subscriptions of the first ones would
    // still point at them.
    if (_inited)
        return;
    Trace("MaxSDK.Inited");
    if (rewardedVideoUsed()) {
        Trace("MaxSDK init rewarded video called, key {0}", rewardedAdUnitId());
        _rewarded = std::make_unique<MaxSDKRewardedVideo>(*this, rewardedAdUnitId());
    }
    if (interstitialAdUsed()) {
        Trace("MaxSDK init interstitial called, key {0}", interstitialAdUnitId());
        _interstitial = std::make_unique<MaxSDKInterstitial>(*this, interstitialAdUnitId());
    }
    if (bannerAdUsed()) {
        Trace("MaxSDK init banner called, key {0}", bannerAdUnitId());
        _banner = std::make_unique<MaxSDKBanner>(*this, bannerAdUnitId());
    }
    DecideConscent(configuration);
    // Set last, so that canShow() stays false until the units exist and consent has been decided.
    _inited = true;
}

void MaxSDKManager::DecideConscent(const MediationConfiguration& configuration) {
    using enum ConscentAppliementOption;
    const auto option = BuildModeSettings::release() ? RealValueFromMax : settings().conscentInDevBuild;
    const bool regionApplies = configuration.consentDialogState == ConsentDialogState::Applies;
    // A release build follows the reported region. Elsewhere the setting may override it: Applied
    // gives true even where the region does not apply, and any value other than these two gives
    // false.
    _conscentRequired = option == RealValueFromMax ? regionApplies : option == Applied;
    Trace("MaxSDK conscent (option={0}) conscentRequired = {1}", EnumName(option), _conscentRequired);
}

} // namespace VantorelTools
