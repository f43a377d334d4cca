/*
 * Registers the templates of all dialogs: two groups through functions of their own, and four
 * single windows by the names used to find them.
 */
#include "scenes/dialogs/Dialogs.h"

#include "engine/resources/Templates.h"

namespace Tarquen::Dialogs {

void RegisterTemplates() {
    RegisterSimulatedAds();
    RegisterSystemDialogs();
    Templates::Register("GDPRWindow", BuildConsentWindow);
    Templates::Register("SettingsWindow", BuildSettingsWindow);
    Templates::Register("RateUsWindow", BuildRateUsWindow);
    Templates::Register("NewVersionWindow", BuildWhatsNewWindow);
}

} // namespace Tarquen::Dialogs
