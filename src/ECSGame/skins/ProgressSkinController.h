#pragma once

#include "ECSGame/skins/SkinsController.h"

namespace VantorelTools {

/// Tags the entity of the skins that are earned by playing.
struct ProgressSkin {
    int percentsProgress = 0;
    /// -1 when none is locked.
    int skinIndToUnlock = 0;

    BOOST_DESCRIBE_CLASS(ProgressSkin, (), (percentsProgress, skinIndToUnlock), (), ())
};

/// Skins that are offered, one after the other, whenever won levels have added up to 100 percent.
class ProgressSkinController : public SkinsControllerOf<ProgressSkin> {
public:
    static const Ref<ProgressSkinsViewConfig>& viewConfig() { return ProgressSkinsViewConfig::instance(); }

    ProgressSkin data() const { return ECSUtils::Get<ProgressSkin>(entity()); }
    int percents() const { return data().percentsProgress; }
    int skinIndToUnlock() const { return data().skinIndToUnlock; }
    bool unlockAvailable() const { return percents() >= 100; }

    /// From 0 to 1.
    float progress() const;
    float GetProgress(int skinInd) const;

    virtual int GetPercentsPerLevel() const = 0;
    virtual int GetPercentsPerAd() const { return 0; }
    virtual float adWinRewardMultiplier() const { return 5; }

    void GiveProgress(int percents);
    void GiveWinProgress() { GiveProgress(GetPercentsPerLevel()); }
    /// What an advertisement adds on top of the win's own progress.
    void GiveAdProgress();

    /// Ends a completed cycle, with the target skin taken or declined, and aims at the next.
    void UnlockOrLooseSkin(bool unlocked);
    int GetNextSkinIndToUnlock(int prevSkinIndToUnlock) const;

    ViewConfigs viewConfigs() const override { return AsViewConfigs(viewConfig()->items); }
    void InitDefault() override;
    void OnInited() override;

private:
    void AimAfter(int prevSkinIndToUnlock);

    BOOST_DESCRIBE_CLASS(ProgressSkinController, (SkinsControllerOf<ProgressSkin>), (), (), ())
};

} // namespace VantorelTools
