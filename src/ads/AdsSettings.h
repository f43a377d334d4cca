#pragma once

#include "core/build/BuildModeSettings.h"

namespace VantorelTools {

enum class AdSourceType {
    real,
    mocked,
    /// Nothing is shown, and every request succeeds at once.
    omitShowingAndSuccess
};
BOOST_DESCRIBE_ENUM(AdSourceType, real, mocked, omitShowingAndSuccess)

class AdsSettings : public SettingsScriptable<AdsSettings> {
public:
    bool mockedAdsSimulateNoAds = false;
    /// The type of the scene component that is the real source.
    std::string selectedManagerFullName;
    /// This and `omitAdsConfirmed` are for authoring tools.
    AdSourceType typeInEditor = AdSourceType::mocked;
    AdSourceType typeInDevelopBuild = AdSourceType::mocked;
    AdSourceType typeInTestBuild = AdSourceType::omitShowingAndSuccess;
    AdSourceType typeInReleaseBuild = AdSourceType::real;
    bool omitAdsConfirmed = false;

    /// The one of the current build mode.
    AdSourceType& typeInBuild() {
        if (BuildModeSettings::release())
            return typeInReleaseBuild;
        return BuildModeSettings::test() ? typeInTestBuild : typeInDevelopBuild;
    }

    BOOST_DESCRIBE_CLASS(AdsSettings, (SettingsScriptable<AdsSettings>),
                         (mockedAdsSimulateNoAds, selectedManagerFullName, typeInEditor, typeInDevelopBuild,
                          typeInTestBuild, typeInReleaseBuild, omitAdsConfirmed),
                         (), ())
};

} // namespace VantorelTools
