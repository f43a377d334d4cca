/*
 * Checks on each update whether a rewarded video is available, and switches the controls and the
 * "not available" object in opposite ways.
 */
#include "game/services/AdButtonBlocker.h"

#include "game/services/TarquenAdsManager.h"
#include "utils/scene/SafeSetters.h"

namespace Tarquen {

void AdButtonBlocker::Awake() {
    if (!canvasGroup)
        canvasGroup = object().GetComponent<CanvasGroup>();
}

void AdButtonBlocker::Update() {
    // This comes first because TarquenAdButtonBlocker::RewardedAvailable dereferences the manager
    // whose existence GameLoaded tests. Until then the controls stay as they are.
    if (!GameLoaded())
        return;
    const bool available = RewardedAvailable();
    if (canvasGroup)
        canvasGroup->interactable = available;
    Utils::SetActiveSafe(notAvailableParent, !available);
}

bool TarquenAdButtonBlocker::RewardedAvailable() const {
    return TarquenAdsManager::instance()->rewarded().available();
}

bool TarquenAdButtonBlocker::GameLoaded() const {
    return static_cast<bool>(TarquenAdsManager::instance());
}

} // namespace Tarquen
