/*
 * Keeps the consent answer in the preferences and forwards it to the advertising SDK's source when
 * there is one.
 */
#include "services/GDPR/GDPRManager.h"

#include "ads/AdsManager.h"
#include "core/prefs/PrefsUtils.h"

namespace VantorelTools::GDPRManager {

GDPRState state() {
    return PrefsUtils::GetEnum(prefsKey, GDPRState::NotSet);
}

void SetState(GDPRState value) {
    if (value == state())
        return;
    PrefsUtils::SetEnum(prefsKey, value);
    // NotSet is stored but not forwarded, because the source takes only yes or no. An unchanged
    // answer has already returned above.
    if (value != GDPRState::NotSet)
        OnConscentDecided(value == GDPRState::Accepted);
}

void OnConscentDecided(bool accepted) {
    if (IAdsSource* source = AdsManager::adsSourceSDK())
        source->SetUserConscent(accepted);
}

bool conscentRequired() {
    const IAdsSource* source = AdsManager::adsSourceSDK();
    return source && source->conscentRequired();
}

} // namespace VantorelTools::GDPRManager
