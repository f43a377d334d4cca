#pragma once

#include "ads/WatchAdButtonView.h"
#include "game/Tarquen.h"

namespace Tarquen {

/// Goes through the game's manager. A rewarded video that fails is not reported at all.
class TarquenWatchAdButtonView : public WatchAdButtonView {
public:
    /// Shown while no advertisement is available; may be unset.
    Ref<SceneObject> adLoadingParent;

private:
    void Refresh() override;
    void InterstitialShow() override;
    void RewardedShow() override;

    BOOST_DESCRIBE_CLASS(TarquenWatchAdButtonView, (WatchAdButtonView), (adLoadingParent), (), ())
};

} // namespace Tarquen
