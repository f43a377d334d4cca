/*
 * Keeps the types of two advertisement integrations in place, with no code here that requests or
 * shows an advertisement. The manager answers its queries with constants, while the settings type
 * is plain described data, from which currPlatform picks the block of ids for the target platform.
 */
#pragma once

#include "ads/IntegrationManager.h"
#include "utils/TargetPlatform.h"

// Holders for sources of advertisements that this build does not use.
namespace VantorelTools {

class AppLovinManager : public IntegrationManager<AppLovinManager> {
public:
    // Constants, so no stored setting can switch these answers on.
    bool rewardedVideoUsed() const { return false; }
    bool interstitialAdUsed() const { return false; }
    bool testAdsEnabledInSDK() const { return false; }
    bool editorTestModeEnabled() const { return false; }

    BOOST_DESCRIBE_CLASS(AppLovinManager, (IntegrationManager<AppLovinManager>), (), (), ())
};

class GoogleMobileAdsModuleSettings : public SettingsScriptable<GoogleMobileAdsModuleSettings> {
public:
    struct PlatformSettings {
        std::string appId;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;

        BOOST_DESCRIBE_CLASS(PlatformSettings, (), (appId, rewardedAdUnitId, interstitialAdUnitId), (), ())
    };

    std::vector<std::string> testDevices;
    PlatformSettings ios;
    PlatformSettings android;
    bool useTestAdUnitIdsFromGoogle = false;
    bool interstitialsEnabled = true;
    bool rewardedEnabled = true;
    bool enabled = true;
    std::string applovinAPIKey;

    const PlatformSettings& currPlatform() const { return TargetPlatformUtils::Pick(ios, android); }

    // Boost.Describe shows reflection only the members named here, so a new field must be added to
    // the list as well.
    BOOST_DESCRIBE_CLASS(GoogleMobileAdsModuleSettings, (SettingsScriptable<GoogleMobileAdsModuleSettings>),
                         (testDevices, ios, android, useTestAdUnitIdsFromGoogle, interstitialsEnabled,
                          rewardedEnabled, enabled, applovinAPIKey),
                         (), ())
};

} // namespace VantorelTools
