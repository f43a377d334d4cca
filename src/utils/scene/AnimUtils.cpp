/*
 * Shows chosen animation moments, walks an animator's clips, and works out the speed and loop
 * count that make an animation fill a given time.
 */
#include "utils/scene/AnimUtils.h"

#include "engine/base/Errors.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

void Utils::UpdateShownAnimation(std::string_view animation, float progress, Animator& animator) {
    if (!animator.object().activeInHierarchy())
        return;
    animator.Play(animation, progress);
    // A step of zero shows the new state at once without moving time on.
    animator.Advance(0);
}

std::map<std::string, ClipPtr> Utils::GetClipsDict(const Animator& animator) {
    std::map<std::string, ClipPtr> clips;
    AnimUtils::IterateClips(animator, [&](const ClipPtr& clip) {
        // emplace leaves the first clip in place and reports the clash through its second value.
        if (!clips.emplace(clip->name, clip).second)
            throw ArgumentError("two clips are called {0}", clip->name);
    });
    return clips;
}

bool AnimUtils::IsPlaying(const Animator& anim) {
    return anim.normalizedTime() < 1;
}

void AnimUtils::IterateClips(const Animator& anim, const std::function<void(const ClipPtr&)>& action) {
    std::ranges::for_each(anim.clips, action);
}

// Both durations that divide must be nonzero. With duration 5.5, unlooped 1, looped 2 and ideal
// speed 1, 4.5 / 2 rounds to 2 loops, and the speed is 5 / 5.5, about 0.91. At least one loop is
// kept, however short the duration.
AnimUtils::Fit AnimUtils::FitDuration(float duration, float notLoopedDuration, float loopedDuration,
                                      float idealSpeed) {
    const int loops =
        std::max(1, Utils::RoundToInt((duration * idealSpeed - notLoopedDuration) / loopedDuration));
    return {(static_cast<float>(loops) * loopedDuration + notLoopedDuration) / duration, loops};
}

AnimUtils::Fit AnimUtils::FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount,
                                         float idealFPS) {
    return FitDuration(duration, static_cast<float>(notLoopedFramesCount),
                       static_cast<float>(loopedFramesCount), idealFPS);
}

} // namespace VantorelTools
