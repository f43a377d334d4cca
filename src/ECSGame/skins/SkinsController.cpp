/*
 * Keeps a lock flag for each skin of a kind and the index of the worn one, both on the kind's
 * entity. The flag list only grows: configs beyond its end get new flags, at first creation and
 * again after each start.
 */
#include "ECSGame/skins/SkinsController.h"

#include "utils/Collections.h"

namespace VantorelTools {

int SkinsController::unlockedSkinsCount() const {
    return ECSUtils::Count(skins(), std::not_fn(&Skin::locked));
}

bool SkinsController::IsLocked(int ind) const {
    return Utils::At(skins(), ind).locked;
}

std::vector<int> SkinsController::LockedSkinInds() const {
    // With 5 saved flags and 3 configs only 0 to 2 are looked at, and neither list is read past
    // its end.
    const int offered = std::min(skinsCount(), Utils::CountSafe(viewConfigs()));
    return Utils::Filter(Utils::GetIndsList(offered), [this](int ind) { return IsLocked(ind); });
}

void SkinsController::ActivateSkin(int ind) {
    manager().Get<SkinsData>(entity()).activeSkinInd = ind;
}

void SkinsController::UnlockSkin(int ind) {
    ECSUtils::ModifyItem(skins(), ind, [](Skin& skin) { skin.locked = false; });
    ActivateSkin(ind);
}

void SkinsController::InitDefault() {
    ECSUtils::AddComponent(entity(), SkinsData{});
    ECSUtils::AddBuffer<Skin>(entity());
    AppendMissingSkins();
}

void SkinsController::CheckLoadedWorld() {
    Demand(manager().Has<SkinsData>(entity()) && manager().Has<DynamicBuffer<Skin>>(entity()),
           "each kind of skin has its list and its choice");
}

void SkinsController::AppendMissingSkins() {
    const ViewConfigs configs = viewConfigs();
    // Dropping more than there is leaves an empty range, so a longer save passes through
    // untouched.
    for (const SkinViewConfig* config : configs | std::views::drop(skinsCount()))
        skins().push_back({.locked = !config->startUnlocked});
}

} // namespace VantorelTools
