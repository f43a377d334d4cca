/*
 * Draws one skin slot and passes a press on to the kind's controller. A slot keeps only a copy of
 * its config and an index; lock and selection are asked of the controller at each UpdateView. The
 * static Show for progress skins also serves windows that have images but no slot.
 */
#include "ECSGame/skins/views/SkinItemViews.h"

#include "ECSGame/skins/views/SkinsWindow.h"
#include "ui/windows/Windows.h"
#include "utils/Collections.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void SkinItemView::Awake() {
    if (activateButton)
        activateButton->onClick().Subscribe(*this, &SkinItemView::ActivateSkin);
}

void SkinItemView::Show(const SkinViewConfig& config) {
    _config = config;
    // Looks for the address, so the config must be the controller's own element; an equal copy
    // would not be found.
    _skinInd = Utils::IndexOf(controller().viewConfigs(), &config);
    UpdateView();
}

void SkinItemView::UpdateView() {
    Utils::SetSpriteSafe(ico, _config.ico);
    Utils::SetActiveSafe(selectionParent, selected());
    Utils::SetActiveSafe(unlockedParent, !locked());
    Utils::SetActiveSafe(lockedParent, locked());
}

void SkinItemView::ActivateSkin() {
    controller().ActivateSkin(_skinInd);
    // The slot that loses the selection has to be redrawn too, hence the whole window.
    Windows::Get<SkinsWindow>({}, true)->UpdateView();
}

void SkinItemView::PlayUnlockEffect() {
    Utils::SetActiveSafe(unlockParticles, true);
}

void ProgressSkinItemView::Show(const Ref<Image>& ico, const Ref<Image>& icoFilled, int skinInd,
                                float progress) {
    if (skinInd < 0)
        return;
    const ProgressSkinViewConfig& config = Utils::At(ProgressSkinsViewConfig::instance()->items, skinInd);
    Utils::SetSpriteSafe(ico, config.ico);
    Utils::SetSpriteSafe(icoFilled, config.icoFilled);
    if (icoFilled)
        icoFilled->SetFillAmount(progress);
}

void ProgressSkinItemView::UpdateView() {
    SkinItemView::UpdateView();
    if (skinInd() >= 0)
        Show(ico, icoFilled, skinInd(), controller().GetProgress(skinInd()));
}

} // namespace VantorelTools
