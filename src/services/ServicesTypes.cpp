/*
 * Enters the service modules' settings, managers and views in the type registry, all in one
 * function and under one scope name. The types come from the headers above, so a new one needs
 * both its include and a place in a list here.
 */
#include "services/ServicesTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "services/GDPR/GDPRWindow.h"
#include "services/Settings/SettingsWindow.h"
#include "services/analytics/AnalyticsEventManager.h"
#include "services/analytics/SDKManagers.h"
#include "services/analytics/StandbyIntegrations.h"
#include "services/cross_marketing/CrossMarketing.h"
#include "services/haptics/HapticSettingsView.h"
#include "services/localization/LocalizationSettings.h"
#include "services/localization/LocalizationViews.h"
#include "services/mail/MailSettings.h"
#include "services/rate_app/RateAppAdvanced.h"
#include "services/share/ShareSettings.h"

namespace VantorelTools {

void RegisterServicesTypes() {
    TypeScope services("VantorelTools");
    // These are settings objects only. The windows they configure are not added in this function.
    services.Add<GDPRSettings, SettingsModuleSettings, HapticSettings, MailSettings, ShareSettings,
                 RateAppAdvancedSettings>();
    services.Add<HapticSettingsView, HapticSettingsDisableOnOldView>();
    services.Add<GAManager, FBManager, FBSettings, AnalyticsEventManager>();
    services
        .Add<FlurryManager, FlurrySettings, AppsFlyerManager, AppsFlyerSettings, GooglePlayGamesManager>();
    services.Add<LocalizationSettings, LocalizableView, LanguageButton, SwitchLanguagesView,
                 LocalizableFontView>();
    // CrossMarketingConfig is a plain described struct, unlike its two neighbours, which derive
    // from engine base classes.
    services.Add<CrossMarketingConfig, CrossMarketingShowSettings, CrossMarketingView>();
}

} // namespace VantorelTools
