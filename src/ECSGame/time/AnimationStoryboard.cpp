/*
 * Expands the ranges into one flat list of frames on first use, then looks frames up by index or
 * progress.
 */
#include "ECSGame/time/AnimationStoryboard.h"

#include "ECSGame/time/Sprites.h"
#include "utils/Collections.h"

namespace VantorelTools {

void AnimationStoryboard::InitIfNeeded() const {
    if (_frames)
        return;
    std::vector<int>& frames = _frames.emplace();
    for (const Item& item : items) {
        // A range from 2 to 4 with 2 repeats adds 2, 3, 4, 2, 3, 4.
        for (int i = 0; i < item.repeats(); ++i)
            Utils::FromTo({item.startFrame, item.endFrame}, [&](int frame) { frames.push_back(frame); });
    }
}

const std::vector<int>& AnimationStoryboard::frames() const {
    InitIfNeeded();
    return *_frames;
}

int AnimationStoryboard::GetFrame(int ind, bool /*reverse*/) const {
    return Utils::At(frames(), ind);
}

int AnimationStoryboard::GetFrame(float progress, bool reverse) const {
    // The direction is settled here, in the index.
    return GetFrame(Sprites::AnimInd(progress, framesCount(), reverse));
}

} // namespace VantorelTools
