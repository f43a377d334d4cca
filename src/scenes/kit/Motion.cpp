/*
 * Makes keyframe clips and gives each to a ClipPlayer added to the object it moves. The public
 * builders choose the keys, OneTrackClip wraps them into a clip with a single track, and
 * PlaysWhileShown sets it as the player's automatic clip. Each call adds another player, so two
 * movements of the same channel belong on two nested objects.
 */
#include "scenes/kit/Motion.h"

#include "engine/animation/ClipPlayer.h"
#include "scenes/kit/Kit.h"

namespace Tarquen::Kit {
namespace {

void PlaysWhileShown(SceneObject& object, ClipPtr clip) {
    auto& player = object.AddComponent<ClipPlayer>();
    player.useUnscaledTime = true;
    player.automaticClip = std::move(clip);
}

ClipPtr OneTrackClip(AnimationTrack::Channel channel, std::vector<Keyframe> keys, bool looped) {
    // The last key sets the length, so the keys must be in order of time and there must be at
    // least one. It is read before the keys are moved into the track.
    const float length = keys.back().time;
    return std::make_shared<AnimationClip>(
        AnimationClip{.length = length, .looped = looped, .tracks = {{"", channel, std::move(keys)}}});
}

} // namespace

ClipPtr ScaleClip(std::initializer_list<ScaleKey> keys, bool looped) {
    std::vector<Keyframe> frames;
    for (const auto& [time, scale] : keys)
        frames.push_back({time, Vector3(scale)});
    return OneTrackClip(AnimationTrack::Channel::Scale, std::move(frames), looped);
}

void PopsIn(SceneObject& object, float startScale) {
    // Maps a share of the way to a scale. From 0.7, the share 0.75 gives 0.925 and 1.2 gives 1.06,
    // so the object overshoots its size before it settles at 1.
    const auto along = [startScale](float way) { return startScale + (1 - startScale) * way; };
    PlaysWhileShown(object,
                    ScaleClip({{0, startScale}, {0.06f, along(0.75f)}, {0.13f, along(1.2f)}, {0.24f, 1}}));
}

void Pulses(SceneObject& object, float scale, float seconds) {
    // For a scale of 1.04 this is 1.034. Being so near the peak at 30 and 70 percent of the time
    // makes the swelling slow down around the middle. The first and last keys are both 1, so the
    // loop closes without a jump.
    const float nearlyFull = Math::Lerp(1, scale, 0.85f);
    PlaysWhileShown(object, ScaleClip({{0, 1},
                                       {seconds * 0.3f, nearlyFull},
                                       {seconds * 0.5f, scale},
                                       {seconds * 0.7f, nearlyFull},
                                       {seconds, 1}},
                                      true));
}

void Sunburst(SceneObject& parent, float size, Color color) {
    constexpr float SecondsPerTurn = 30;
    Icon(parent, "Halo", "glow", size * 0.8f, color);
    // A whole turn ends in the pose it began with, so the loop shows no seam. It runs at 12
    // degrees a second.
    const std::vector<Keyframe> turn{{0, {}}, {SecondsPerTurn, {0, 0, -360}}};
    PlaysWhileShown(Icon(parent, "Rays", "rays", size, color),
                    OneTrackClip(AnimationTrack::Channel::EulerAngles, turn, true));
}

} // namespace Tarquen::Kit
