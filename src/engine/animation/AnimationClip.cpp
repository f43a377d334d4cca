/*
 * Samples a track by binary search, which relies on sorted keys.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Errors.h"

namespace Engine {

Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty())
        throw RangeError("the animation track of \"{}\" has no keys", target);
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin())
        return next->value;
    const Keyframe& previous = *std::prev(next);
    if (next == keys.end())
        return previous.value;
    // Never divides by zero, since next is strictly later. Keys at 1 and 3 sampled at 1.5 mix by
    // 0.25.
    return glm::mix(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

} // namespace Engine
