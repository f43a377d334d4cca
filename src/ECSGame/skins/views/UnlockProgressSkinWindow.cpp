/*
 * Shows the earned skin completely filled and waits for an answer, which LateUpdate carries out
 * before leaving for the next level.
 */
#include "ECSGame/skins/views/UnlockProgressSkinWindow.h"

#include "ECSGame/levels/end/EndLevelWindow.h"
#include "ECSGame/skins/views/SkinItemViews.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void UnlockProgressSkinWindow::Awake() {
    if (unlockButton)
        unlockButton->SubscribeAdWatched(*this, [this] { OnAdWatched(); });
    Utils::SetActiveSafe(unlockFreeButton, false);
    Utils::SetActiveSafe(unlockButton, true);
}

void UnlockProgressSkinWindow::OnEnable() {
    // An answer kept from an earlier showing would otherwise be applied at once.
    _answer.reset();
    ProgressSkinItemView::Show(ico, icoFilled, progressSkin().skinIndToUnlock(), 1);
}

void UnlockProgressSkinWindow::LateUpdate() {
    if (!_answer)
        return;
    progressSkin().UnlockOrLooseSkin(*_answer);
    LeaveForNextLevel(*this);
}

} // namespace VantorelTools
