/*
 * Turns progress or elapsed time into a frame index and puts that sprite on a picture. The public
 * ShowAnimProcess overloads lead to three templates: ShowProgress spreads the list over the
 * process, ShowStoryboard asks a storyboard for the frame, and ShowLoop repeats the list from a
 * start time. The small Show overloads hide the differences between the picture types. Animated
 * icons get their index from GetAnimatedIcoSpriteInd, where -1 means hidden.
 */
#include "ECSGame/time/Sprites.h"

#include "engine/app/Time.h"
#include "utils/Collections.h"
#include "utils/math/Numbers.h"

namespace VantorelTools::Sprites {

namespace {

using Utils::CountSafe;

void Show(ImgAndShadow& pic, const SpriteAndShadow& sprites) {
    pic.Show(sprites, false);
}

void Show(Image& pic, const SpritePtr& sprite) {
    pic.SetSprite(sprite);
}

void Show(SpriteRenderer& pic, const SpritePtr& sprite) {
    pic.sprite = sprite;
}

void ShowProgress(const DurableProcess& process, auto& pic, auto sprites, bool reverse) {
    if (!sprites.empty())
        Show(pic, sprites[AnimInd(process.progress(), CountSafe(sprites), reverse)]);
}

int ShowStoryboard(const DurableProcess& process, auto& pic, auto sprites,
                   const AnimationStoryboard& storyboard, bool reverse) {
    // The storyboard does the reversing itself, and its frame is used directly as an index into
    // sprites.
    const int frame = storyboard.GetFrame(process.progress(), reverse);
    Show(pic, Utils::At(sprites, frame));
    return frame;
}

void ShowLoop(auto& pic, float startTime, auto sprites, float speed) {
    const int frame = Utils::RoundToInt((Time::time() - startTime) * FramesPerSecond * speed);
    // The modulo is done in the unsigned type of size(), so a negative frame, from a start time
    // still ahead, would wrap to an unrelated sprite. In that case, and for an empty list, the
    // picture keeps what it shows. Frame 75 with 20 sprites gives sprite 15.
    if (!sprites.empty() && frame >= 0)
        Show(pic, sprites[frame % sprites.size()]);
}

} // namespace

int AnimInd(int ind, int spritesCount, bool reverse) {
    // Widened to 64 bits because the subtraction could overflow an int when ind is a large
    // negative number.
    const std::int64_t i = reverse ? std::int64_t{spritesCount} - ind - 1 : ind;
    if (i < 0 || i >= spritesCount)
        Log::Info("hi, AnimInd is bad, ind = {0}, spritesCount = {1}", i, spritesCount);
    // The inner max keeps the upper bound at 0 or more, as std::clamp is undefined when the bounds
    // are crossed. An empty list thus gives 0, which is not a valid index into it, so callers
    // check for emptiness first.
    return static_cast<int>(std::clamp<std::int64_t>(i, 0, std::max(spritesCount, 1) - 1));
}

int AnimInd(float progress, int spritesCount, bool reverse) {
    // Progress 1 lands exactly on the last sprite: with 5 sprites, 0 gives 0, 0.5 gives 2 and 1
    // gives 4. Because of the rounding, the first and last sprites get half the share of the
    // others.
    return AnimInd(Utils::RoundToInt((spritesCount - 1.0f) * progress), spritesCount, reverse);
}

// endFrame is inclusive. For frames 10 to 14 the count is 5, so progress 0.5 gives 12, and in
// reverse progress 0 gives 14.
int AnimInd(float progress, int startFrame, int endFrame, bool reverse) {
    return startFrame + AnimInd(progress, endFrame - startFrame + 1, reverse);
}

DurableProcess CreateAnimProcess(int spritesCount, float speed) {
    return DurableProcessUtils::SpeedUp(DurableProcess::Create(spritesCount / FramesPerSecond / speed),
                                        speed);
}

DurableProcess CreateAnimProcess(const AnimationStoryboard& storyBoard, float speed) {
    return CreateAnimProcess(storyBoard.framesCount(), speed);
}

void ShowAnimProcess(const DurableProcess& process, ImgAndShadow& pic, ShadowedList sprites, bool reverse) {
    ShowProgress(process, pic, sprites, reverse);
}

void ShowAnimProcess(const DurableProcess& process, Image& pic, SpriteList sprites, bool reverse) {
    ShowProgress(process, pic, sprites, reverse);
}

void ShowAnimProcess(const DurableProcess& process, SpriteRenderer& pic, SpriteList sprites, bool reverse) {
    ShowProgress(process, pic, sprites, reverse);
}

int ShowAnimProcess(const DurableProcess& process, ImgAndShadow& pic, ShadowedList sprites,
                    const AnimationStoryboard& storyboard, bool reverse) {
    return ShowStoryboard(process, pic, sprites, storyboard, reverse);
}

int ShowAnimProcess(const DurableProcess& process, Image& pic, SpriteList sprites,
                    const AnimationStoryboard& storyboard, bool reverse) {
    return ShowStoryboard(process, pic, sprites, storyboard, reverse);
}

void ShowAnimProcess(ImgAndShadow& pic, float startTime, ShadowedList sprites, float speed) {
    ShowLoop(pic, startTime, sprites, speed);
}

void ShowAnimProcess(float startTime, const Ref<Image>& pic, SpriteList sprites) {
    if (pic)
        ShowLoop(*pic, startTime, sprites, 1);
}

void ShowAnimProcess(float startTime, const Ref<SpriteRenderer>& pic, SpriteList sprites) {
    if (pic)
        ShowLoop(*pic, startTime, sprites, 1);
}

int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearStart, int appearCount,
                            int loopStart, int loopCount, float loopWaitingDuration, int disappearStart,
                            int disappearCount) {
    const int frame = Utils::TruncateToInt((Time::time() - lastShownChangeTime) * FramesPerSecond);
    if (frame < 0)
        return -1;
    // Going out plays its frames once, counted from the change, and then the icon is hidden.
    if (!shown)
        return frame < disappearCount ? disappearStart + frame : -1;
    if (frame < appearCount)
        return appearStart + frame;

    // The pause comes before each pass of the loop, the first included, and holds the first loop
    // sprite. With appearCount 5, loopCount 10 and a pause of 1 s, the period is 40 frames. Frame
    // 50 is 5 into a period and still waits at loopStart; frame 78 is 33 into it and gives
    // loopStart + 3.
    const int waiting = Utils::RoundToInt(loopWaitingDuration * FramesPerSecond);
    const int period = loopCount + waiting;
    const int inLoop = period == 0 ? frame - appearCount : (frame - appearCount) % period;
    return loopStart + std::max(inLoop - waiting, 0);
}

int GetAnimatedIcoSpriteInd(bool shown, float lastShownChangeTime, int appearCount, int loopCount,
                            float loopWaitingDuration, int disappearCount) {
    // The list is laid out as appear, loop, disappear. Counts of 5, 10 and 4 put the loop at 5 and
    // the disappearing part at 15.
    return GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, 0, appearCount, appearCount, loopCount,
                                   loopWaitingDuration, appearCount + loopCount, disappearCount);
}

void ShowAnimatedIco(Image& pic, SpriteList sprites, bool shown, float lastShownChangeTime, int appearCount,
                     int loopCount, float loopWaitingDuration, int disappearCount) {
    const int ind = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, appearCount, loopCount,
                                            loopWaitingDuration, disappearCount);
    pic.object().SetActive(ind != -1);
    if (ind != -1)
        Show(pic, Utils::At(sprites, ind));
}

void ShowAnimatedIco(Image& pic, SceneObject& parent, bool shown, bool& prevShown, float& lastShownChangeTime,
                     float loopWaitingDuration, SpriteList appear, SpriteList loop, SpriteList disappear) {
    // Any flip of shown restarts the clock, so the appearing or disappearing part begins at its
    // first frame. The caller must keep both variables between calls.
    if (std::exchange(prevShown, shown) != shown)
        lastShownChangeTime = Time::time();
    int ind = GetAnimatedIcoSpriteInd(shown, lastShownChangeTime, CountSafe(appear), CountSafe(loop),
                                      loopWaitingDuration, CountSafe(disappear));
    // Here the parent is switched on and off, while the overload for one list switches the
    // picture's own object.
    parent.SetActive(ind != -1);
    for (const SpriteList part : {appear, loop, disappear}) {
        if (Utils::IndIsValid(part, ind))
            return Show(pic, part[ind]);
        // The index counts through the three lists as if they were one, so each list passed by
        // takes its length off. Index 7 with 5 appearing sprites becomes 2, the third sprite of
        // the loop.
        ind -= CountSafe(part);
    }
}

} // namespace VantorelTools::Sprites
