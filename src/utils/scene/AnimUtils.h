#pragma once

#include "engine/animation/Animator.h"
#include "utils/Framework.h"

#include <functional>
#include <map>

namespace VantorelTools {

namespace Utils {

/// Shows one moment of a state at once, if the animator is active.
void UpdateShownAnimation(std::string_view animation, float progress, Animator& animator);

/// Two clips of one name are an ArgumentError.
std::map<std::string, ClipPtr> GetClipsDict(const Animator& animator);

} // namespace Utils

namespace AnimUtils {

/// How fast, and with how many loops of its looped part, an animation fills a duration.
struct Fit {
    float speed = 0;
    int loops = 0;
};

/// Whether the current state is still in its first run.
bool IsPlaying(const Animator& anim);

void IterateClips(const Animator& anim, const std::function<void(const ClipPtr&)>& action);

Fit FitDuration(float duration, float notLoopedDuration, float loopedDuration, float idealSpeed = 1);

/// The speed is in frames a second.
Fit FitDurationFPS(float duration, int notLoopedFramesCount, int loopedFramesCount, float idealFPS = 30);

} // namespace AnimUtils
} // namespace VantorelTools
