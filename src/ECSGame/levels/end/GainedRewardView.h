#pragma once

#include "engine/ui/Text.h"
#include "ui/tweens/TweenInTime.h"

namespace VantorelTools {

/// The label with a level's reward.
class GainedRewardView : public Component {
public:
    Ref<Text> rewardText;
    Ref<TweenInTime> tween;
    /// Of the counting, in real seconds.
    float duration = 0.5f;

    void SetReward(double reward);
    void PlayTween() { tween->SetEnabled(true); }

    /// Counts up from 0 while the tween plays once, and ends when both have.
    Task<> ShowingReward(double reward);

    BOOST_DESCRIBE_CLASS(GainedRewardView, (Component), (rewardText, tween, duration), (), ())
};

} // namespace VantorelTools
