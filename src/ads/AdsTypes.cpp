/*
 * Registers the advertisement components and settings in the "VantorelTools.Ads" scope, the
 * general ones first and then those of the mediation and its companions.
 */
#include "ads/AdsTypes.h"

#include "ads/X1X3EarningView.h"
#include "ads/mediation/MaxSDKManager.h"
#include "ads/mediation/StandbyAdSources.h"
#include "engine/reflection/TypeRegistry.h"

namespace VantorelTools {

void RegisterAdsTypes() {
    TypeScope ads("VantorelTools.Ads");
    ads.Add<AdsManager, AdsSettings, WatchAdButtonView, X1X3EarningView>();
    ads.Add<MaxSDKManager, MaxSDKSettings, AppLovinManager, GoogleMobileAdsModuleSettings>();
}

} // namespace VantorelTools
