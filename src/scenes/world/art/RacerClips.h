#pragma once

#include "engine/animation/AnimationClip.h"
#include "game/Tarquen.h"

namespace Tarquen::RacerArt {

// Beside the bones, the clips show the foam around a swimmer and keep a label clear of the head.
inline constexpr const char* SplashName = "Splash";
inline constexpr const char* LabelName = "HighlightText";

/// The seven clips, each named as its trigger, "idle" first.
std::vector<ClipPtr> Clips();

} // namespace Tarquen::RacerArt
