/*
 * Routes each kind of advertisement to the real component, the mock or nothing, and keeps the time
 * of the last ending. GetUsedAdsSourceSDK makes the choice through the virtual GetSourceType, so a
 * derived manager can choose per kind. OnAdHidden stamps the real time, from which both the
 * interstitial timer and the simulated delay are measured.
 */
#include "ads/AdsManager.h"

#include "core/settings/KVZSettings.h"
#include "core/time/GameTime.h"
#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "engine/scene/Scene.h"
#include "utils/Collections.h"
#include "utils/reflection/TypeDiscovery.h"

namespace VantorelTools {

namespace {

Ref<Component> FindRealSource() {
    const Type* type =
        ReflectionUtils::GetTypeByName(AdsManager::config().selectedManagerFullName, true, true);
    if (!type)
        return nullptr;
    return Utils::Find(Scene::FindAll<Component>(),
                       [&](const Component* each) { return each->type().Is(*type); });
}

Static<Ref<AdsManager>> current;
Static<Ref<Component>> realSource(&FindRealSource);

} // namespace

const Ref<AdsManager>& AdsManager::instance() {
    return current;
}

IAdsSource* AdsManager::adsSourceSDK() {
    // The component found need not implement IAdsSource. The cast then gives null, as it does when
    // the search found nothing.
    return dynamic_cast<IAdsSource*>(realSource->get());
}

IAdsSource* AdsManager::GetUsedAdsSourceSDK(AdType type) {
    switch (GetSourceType(type)) {
    case AdSourceType::real:
        return adsSourceSDK();
    case AdSourceType::mocked:
        return &_mockedAdsSource;
    default:
        return nullptr;
    }
}

bool AdsManager::interstitialWithTimerAvailable() const {
    // The stamp starts at -1, so with the default interval of 40 the first interstitial is allowed
    // once real time passes 39.
    return !useInterstitialTimer || realTimeSinceAdShown() > interstitialInterval;
}

float AdsManager::realTimeSinceAdShown() const {
    return Time::realtimeSinceStartup() - _adHiddenRealTime;
}

bool AdsManager::isInSimulatedDelay() const {
    // The max turns the initial -1 into 0, so a delay of 2 lasts until 2 after the start, not
    // until 1.
    const float readyAt = std::max(0.0f, _adHiddenRealTime) + KVZSettings::instance().simulatedInternetDelay;
    return !BuildModeSettings::release() && Time::realtimeSinceStartup() < readyAt;
}

Task<> AdsManager::WhileAdsShowing() {
    co_await While([this] { return alive() && isShowingAd; });
}

void AdsManager::Awake() {
    *current = this;
}

void AdsManager::OnAdShown() {
    isShowingAd = true;
    if (stopTimeOnAds)
        GameTime::Pause();
}

void AdsManager::OnAdHidden() {
    isShowingAd = false;
    if (stopTimeOnAds)
        GameTime::Unpause();
    _adHiddenRealTime = Time::realtimeSinceStartup();
}

} // namespace VantorelTools
