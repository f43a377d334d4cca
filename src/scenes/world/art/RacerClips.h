#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/Tarquen.h"

namespace Tarquen::RacerArt {

/// The object beside the bones that the swimming clips show.
inline constexpr const char* SplashName = "Splash";

/// The seven clips, each named as its trigger, "idle" first.
std::vector<ClipPtr> Clips();

} // namespace Tarquen::RacerArt
