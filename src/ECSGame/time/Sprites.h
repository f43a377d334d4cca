#pragma once

#include "ECSGame/time/AnimationStoryboard.h"
#include "ECSGame/time/DurableProcess.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "ui/widgets/ImgAndShadow.h"

/// Sprite animations at 30 frames a second, driven by a process or by the scaled time.
namespace VantorelTools::Sprites {

inline constexpr float FramesPerSecond = 30;

using SpriteList = std::span<const SpritePtr>;
using ShadowedList = std::span<const SpriteAndShadow>;

/// An index outside the list is logged and clamped into it.
int AnimInd(int ind, int spritesCount, bool reverse = false);
int AnimInd(float progress, int spritesCount, bool reverse = false);
int AnimInd(float progress, int startFrame, int endFrame, bool reverse);

/// The speed does not change the duration of this first form; it does that of the others.
DurableProcess CreateAnimProcess(const std::ranges::sized_range auto& animSprites, float speed = 1) {
    return DurableProcessUtils::SpeedUp(DurableProcess::Create(std::size(animSprites) / FramesPerSecond),
                                        speed);
}
DurableProcess CreateAnimProcess(int spritesCount, float speed);
DurableProcess CreateAnimProcess(const AnimationStoryboard& storyBoard, float speed);

// The frame that a process has reached.

void ShowAnimProcess(const DurableProcess& process, ImgAndShadow& pic, ShadowedList sprites,
                     bool reverse = false);
void ShowAnimProcess(const DurableProcess& process, Image& pic, SpriteList sprites, bool reverse = false);
void ShowAnimProcess(const DurableProcess& process, SpriteRenderer& pic, SpriteList sprites,
                     bool reverse = false);

/// These two return the frame.
int ShowAnimProcess(const DurableProcess& process, ImgAndShadow& pic, ShadowedList sprites,
                    const AnimationStoryboard& storyboard, bool reverse = false);
int ShowAnimProcess(const DurableProcess& process, Image& pic, SpriteList sprites,
                    const AnimationStoryboard& storyboard, bool reverse = false);

// A loop that has been running since `startTime`.

void ShowAnimProcess(ImgAndShadow& pic, float startTime, ShadowedList sprites, float speed = 1);
void ShowAnimProcess(float startTime, const Ref<Image>& pic, SpriteList sprites);
void ShowAnimProcess(float startTime, const Ref<SpriteRenderer>& pic, SpriteList sprites);

// An icon that comes in, loops with a pause between the loops, and goes out.

/// The sprite to show, or -1 while the icon is hidden.
int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStart, int appearCount,
                            int loopStart, int loopCount, float loopWaitingDuration, int disappearStart,
                            int disappearCount);

/// For one list that holds the three parts in a row.
int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearCount, int loopCount,
                            float loopWaitingDuration, int disappearCount);
void ShowAnimatedIco(Image& pic, SpriteList sprites, bool shown, float lastShownChangeTime, int appearCount,
                     int loopCount, float loopWaitingDuration, int disappearCount);

/// For three lists; it keeps `prevShown` and `lastShownChangeTime` up to date for the caller.
void ShowAnimatedIco(Image& pic, SceneObject& parent, bool shown, bool& prevShown, float& lastShownChangeTime,
                     float loopWaitingDuration, SpriteList appear, SpriteList loop, SpriteList disappear);

} // namespace VantorelTools::Sprites
