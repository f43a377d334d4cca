/*
 * Gives the unused services' managers and settings types that can still be described and referred
 * to, with next to no behaviour. Only the games manager answers a call, and its answer is a
 * refusal.
 */
#pragma once

#include "ads/IntegrationManager.h"

// Holders for outside services that this build does not use.
namespace VantorelTools {

class FlurryManager : public IntegrationManager<FlurryManager> {
    BOOST_DESCRIBE_CLASS(FlurryManager, (IntegrationManager<FlurryManager>), (), (), ())
};

class FlurrySettings : public SettingsScriptable<FlurrySettings> {
public:
    std::string key;

    BOOST_DESCRIBE_CLASS(FlurrySettings, (SettingsScriptable<FlurrySettings>), (key), (), ())
};

class AppsFlyerManager : public IntegrationManager<AppsFlyerManager> {
    BOOST_DESCRIBE_CLASS(AppsFlyerManager, (IntegrationManager<AppsFlyerManager>), (), (), ())
};

class AppsFlyerSettings : public SettingsScriptable<AppsFlyerSettings> {
public:
    std::string APPSFLYER_DEV_KEY;

    // Overrides the settings base's choice of subfolder with one of its own.
    std::optional<std::string> SubFolder() const override { return "AppsFlyer"; }

    BOOST_DESCRIBE_CLASS(AppsFlyerSettings, (SettingsScriptable<AppsFlyerSettings>), (APPSFLYER_DEV_KEY), (),
                         ())
};

class GooglePlayGamesManager : public IntegrationManager<GooglePlayGamesManager> {
public:
    // A constant, in keeping with Authenticate, which never succeeds.
    static constexpr bool authed = false;

    // Calls back with false before it returns, so a caller must be ready for the answer at once.
    // An empty function is skipped, since calling one would throw.
    static void Authenticate(bool /*silent*/, const std::function<void(bool)>& onResponse) {
        if (onResponse)
            onResponse(false);
    }

    BOOST_DESCRIBE_CLASS(GooglePlayGamesManager, (IntegrationManager<GooglePlayGamesManager>), (), (), ())
};

} // namespace VantorelTools
