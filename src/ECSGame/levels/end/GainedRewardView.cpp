/*
 * Writes a reward into its label, either at once or counted up beside a tween.
 */
#include "ECSGame/levels/end/GainedRewardView.h"

#include "core/time/AsyncUtils.h"
#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

void GainedRewardView::SetReward(double reward) {
    Utils::SetTextSafe(rewardText, Utils::ToStringWithSuffixes(reward));
}

Task<> GainedRewardView::ShowingReward(double reward) {
    // Started before the counting and awaited after it, so the two overlap and the longer one
    // decides the end.
    const Task<> tweening = tween->PlayingOnce();
    const std::function<void(float)> count = [this, reward](float progress) { SetReward(reward * progress); };
    co_await AsyncUtils::SecondsWithProgress(duration, count, true);
    co_await tweening;
}

} // namespace VantorelTools
