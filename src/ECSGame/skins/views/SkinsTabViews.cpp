/*
 * Fills a tab with a slot for each config and, for bought skins, runs the button that sells a
 * random one. UpdateView shows that button while a skin is locked, whereas Update keeps testing
 * the price, since the balance can change without a refresh of the tab.
 */
#include "ECSGame/skins/views/SkinsTabViews.h"

#include "utils/scene/SafeSetters.h"
#include "utils/scene/ViewRecyclers.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

void SkinsTabView::SetActiveTab(bool isActiveTab) {
    _isActiveTab = isActiveTab;
    UpdateView();
}

void SkinsTabView::UpdateView() {
    const auto show = [](const SkinViewConfig* config, SkinItemView& slot) { slot.Show(*config); };
    Utils::UpdatePrefabsList(_shownItems, viewConfigs(), *slotPrefab, slotsParent.get(), show, true);
}

void MoneySkinTabView::UpdateView() {
    SkinsTabView::UpdateView();
    Utils::SetActiveSafe(unlockButton, isActiveTab() && controller().anySkinLocked());
    Utils::SetTextSafe(unlockPriceText, Utils::ToStringWithSuffixes(controller().nextSkinPrice()));
}

void MoneySkinTabView::OnUnlockRandomSkinPressed() {
    controller().BuyRandomSkin();
    // The purchase moves the selection, changes the count behind the price and may take the last
    // locked skin.
    UpdateView();
}

void MoneySkinTabView::Awake() {
    if (unlockButton)
        unlockButton->onClick().Subscribe(*this, &MoneySkinTabView::OnUnlockRandomSkinPressed);
}

void MoneySkinTabView::Update() {
    if (unlockButton)
        unlockButton->SetInteractable(controller().buySkinAvailable());
}

} // namespace VantorelTools
