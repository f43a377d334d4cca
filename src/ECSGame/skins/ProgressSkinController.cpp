/*
 * Adds up percents towards one target skin and, from 100 on, lets the caller end the cycle by
 * unlocking or declining it. Both values sit in the ProgressSkin component, which AimAfter
 * replaces whole, so a new target starts from 0 and any surplus is dropped.
 */
#include "ECSGame/skins/ProgressSkinController.h"

#include "utils/math/Numbers.h"

namespace VantorelTools {

namespace {
constexpr int NoSkin = -1;
}

float ProgressSkinController::progress() const {
    return Math::Clamp01(static_cast<float>(percents()) / 100);
}

float ProgressSkinController::GetProgress(int skinInd) const {
    if (skinInd == skinIndToUnlock())
        return progress();
    return IsLocked(skinInd) ? 0 : 1;
}

void ProgressSkinController::GiveProgress(int percents) {
    int& total = manager().Get<ProgressSkin>(entity()).percentsProgress;
    total = Utils::TruncateToInt(static_cast<double>(total) + percents);
}

void ProgressSkinController::GiveAdProgress() {
    // With a multiplier of 5, 20 percent per level and 0 per ad this adds (5 - 1) * 20 + 0 = 80,
    // which makes 100 together with the win.
    GiveProgress(
        Utils::RoundToInt((adWinRewardMultiplier() - 1) * GetPercentsPerLevel() + GetPercentsPerAd()));
}

void ProgressSkinController::UnlockOrLooseSkin(bool unlocked) {
    if (!unlockAvailable())
        return;
    if (unlocked && skinIndToUnlock() != NoSkin)
        UnlockSkin(skinIndToUnlock());
    AimAfter(skinIndToUnlock());
}

int ProgressSkinController::GetNextSkinIndToUnlock(int prevSkinIndToUnlock) const {
    const std::vector<int> locked = LockedSkinInds();
    if (locked.empty())
        return NoSkin;
    // Needs the ascending order of the list. With 1, 4 and 6 locked, 4 leads to 6 and 6 wraps
    // round to 1; a sole locked skin follows itself.
    const auto next = std::ranges::upper_bound(locked, prevSkinIndToUnlock);
    return next == locked.end() ? locked.front() : *next;
}

void ProgressSkinController::InitDefault() {
    SkinsControllerOf::InitDefault();
    // NoSkin lies below every index, so the search yields the first locked skin.
    AimAfter(NoSkin);
}

void ProgressSkinController::OnInited() {
    SkinsControllerOf::OnInited();
    // A player who owned every skin has something to aim at again when a new build brings more.
    if (skinIndToUnlock() == NoSkin && anySkinLocked())
        AimAfter(NoSkin);
}

void ProgressSkinController::AimAfter(int prevSkinIndToUnlock) {
    manager().Get<ProgressSkin>(entity()) = {0, GetNextSkinIndToUnlock(prevSkinIndToUnlock)};
}

} // namespace VantorelTools
