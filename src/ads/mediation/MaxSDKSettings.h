#pragma once

#include "core/settings/SettingsScriptable.h"
#include "utils/TargetPlatform.h"

namespace VantorelTools {

enum class ConscentAppliementOption {
    /// The mediation decides by the player's region.
    RealValueFromMax,
    Applied,
    NotApplied
};
BOOST_DESCRIBE_ENUM(ConscentAppliementOption, RealValueFromMax, Applied, NotApplied)

/// The slots of the networks that a mediation can draw on; only authoring tools tell them apart.
BOOST_DEFINE_ENUM_CLASS(Mediations, Network1, Network2, Network3, Network4, Network5, Network6, Network7,
                        Network8, Network9, Network10, Network11, Network12, Network13, Network14, Network15,
                        Network16, Network17, Network18, Network19, Network20, Network21, Network22,
                        Network23, Network24)

class MaxSDKSettings : public SettingsScriptable<MaxSDKSettings> {
public:
    struct PlatformSettings {
        bool enabled = false;
        std::string rewardedAdUnitId;
        std::string interstitialAdUnitId;
        std::string bannerAdUnitId;

        BOOST_DESCRIBE_CLASS(PlatformSettings, (),
                             (enabled, rewardedAdUnitId, interstitialAdUnitId, bannerAdUnitId), (), ())
    };

    /// A secret that each build supplies. It must never be logged.
    std::string SDKKey;
    bool customSDKKeyAllowed = false;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bannerAdsEnabled = true;
    ConscentAppliementOption conscentInEditor = ConscentAppliementOption::Applied;
    /// For Develop and Test builds; a Release build always asks the mediation.
    ConscentAppliementOption conscentInDevBuild = ConscentAppliementOption::RealValueFromMax;
    PlatformSettings ios;
    PlatformSettings android;
    std::vector<Mediations> enabledMediations{Mediations::Network1, Mediations::Network2,
                                              Mediations::Network3, Mediations::Network4,
                                              Mediations::Network5};

    const PlatformSettings& currPlatform() const { return TargetPlatformUtils::Pick(ios, android); }

    std::optional<std::string> SubFolder() const override { return "MaxSDK"; }

    BOOST_DESCRIBE_CLASS(MaxSDKSettings, (SettingsScriptable<MaxSDKSettings>),
                         (SDKKey, customSDKKeyAllowed, interstitialsEnabled, rewardedVideosEnabled,
                          bannerAdsEnabled, conscentInEditor, conscentInDevBuild, ios, android,
                          enabledMediations),
                         (), ())
};

} // namespace VantorelTools
