/*
 * Computes the racer's animations as keyframes. Each motion is a function from a phase, 0 to 1
 * over the length of the clip, to a pose that starts at rest and is bent by sine waves. Record
 * samples such a function at even steps and spreads each pose over one angle track per bone, plus
 * tracks for the hips' position, the foam's scale and the label's height. The looped motions fit
 * whole waves into the phase, so their last key matches the first and the loop has no jump.
 */
#include "scenes/world/art/RacerClips.h"

#include "scenes/world/art/RacerMeshes.h"

#include <numbers>

namespace Tarquen::RacerArt {

namespace {

/// The figure at one moment. Angles are in degrees.
struct Pose {
    Vector3 hips{0, HipHeight, 0};
    std::array<Vector3, BoneCount> angles{};
    float splash = 0;
    float labelHeight = 2.95f;

    /// `side` is -1 for the left and 1 for the right. A limb swings forwards and spreads outwards.
    void SetArm(float side, float swing, float spread, float elbow) {
        // A positive turn about x swings a hanging limb backwards. Swing and elbow are therefore
        // negated, while the knee, which folds backwards, is not.
        angles[side < 0 ? LeftArm : RightArm] = {-swing, 0, side * spread};
        angles[side < 0 ? LeftForearm : RightForearm] = {-elbow, 0, 0};
    }
    void SetLeg(float side, float swing, float spread, float knee) {
        angles[side < 0 ? LeftThigh : RightThigh] = {-swing, 0, side * spread};
        angles[side < 0 ? LeftShin : RightShin] = {knee, 0, 0};
    }
};

constexpr float Sides[] = {-1, 1};

/// Sine and cosine over whole turns.
float Sin(float turns) {
    return std::sin(2 * std::numbers::pi_v<float> * turns);
}
float Cos(float turns) {
    return Sin(turns + 0.25f);
}

Pose Idle(float phase) {
    const float bounce = Sin(4 * phase);
    Pose pose;
    pose.hips.y += 0.015f * bounce - 0.02f;
    pose.angles[Chest] = {2, 8 * Sin(phase), 2 * Sin(2 * phase)};
    // The clamp holds the head at 32 degrees for more than half of each look to the side.
    pose.angles[Head] = {-4, 32 * std::clamp(1.6f * Sin(phase), -1.0f, 1.0f), 0};
    for (const float side : Sides) {
        pose.SetArm(side, 2, 17 + 3 * bounce, 20 - 5 * bounce);
        pose.SetLeg(side, 12 - 6 * bounce, 5, 22 - 12 * bounce);
    }
    return pose;
}

Pose Sprint(float phase) {
    Pose pose;
    pose.hips.y += 0.06f * Cos(2 * phase + 0.5f) + 0.02f;
    pose.angles[Hips] = {14, -8 * Sin(phase), 0};
    pose.angles[Chest] = {8, 22 * Sin(phase), 0};
    pose.angles[Head] = {-16, -12 * Sin(phase), 0};
    for (const float side : Sides) {
        // Each arm swings against the leg on its side: at phase 0.25 the right leg is at 80 and
        // the right arm at -62. The knee folds up to 114 degrees as the leg comes forward and
        // never straightens beyond 10.
        pose.SetArm(side, 10 - 72 * side * Sin(phase), 16, 85);
        pose.SetLeg(side, 22 + 58 * side * Sin(phase), 2, 62 + 52 * side * Cos(phase + 0.08f));
    }
    return pose;
}

/// Bounding along on both springs, arms out for balance.
Pose Lope(float phase) {
    const float air = std::abs(Sin(phase));
    // Squaring keeps the crouch to the moments around landing: at air 0.5 only a quarter of it is
    // left.
    const float crouch = (1 - air) * (1 - air);
    Pose pose;
    pose.hips.y += 0.42f * air - 0.12f;
    pose.labelHeight += 0.25f;
    pose.angles[Hips] = {6 + 12 * crouch, 0, 5 * Sin(phase)};
    pose.angles[Head] = {-10 * crouch, 0, 0};
    for (const float side : Sides) {
        pose.SetArm(side, -30 * side * Sin(phase), 30 + 55 * air, 25);
        pose.SetLeg(side, 8 + 42 * side * Sin(phase) + 40 * crouch, 5, 22 + 60 * crouch);
    }
    return pose;
}

/// Rocking from one flipper to the other.
Pose Waddle(float phase) {
    Pose pose;
    pose.hips += Vector3(0.07f * Sin(phase), 0.04f * std::abs(Sin(phase)), 0);
    pose.angles[Hips] = {-5, 16 * Cos(phase), -15 * Sin(phase)};
    pose.angles[Head] = {8, -10 * Cos(phase), 10 * Sin(phase)};
    for (const float side : Sides) {
        // The hips shift over one foot while the other lifts: at phase 0.25 they are 0.07 to the
        // right and the left leg is up.
        const float lift = std::max(-side * Sin(phase), 0.0f);
        pose.SetArm(side, -15, 42 + 16 * Sin(2 * phase), 5);
        pose.SetLeg(side, 20 * side * Cos(phase) + 32 * lift, 13, 30 * lift);
    }
    return pose;
}

/// A somersault timed to the crossing of a wall's segment, which lands a little ahead to clear the wall.
Pose Vault(float phase) {
    const float tuck = Sin(phase / 2);
    Pose pose;
    // The square root makes the rise steep. The height peaks at 1.25 near phase 0.57 and is still
    // about 0.76 at phase 1, where the clip ends.
    pose.hips += Vector3(0, 1.25f * std::sqrt(std::max(Sin(phase * 0.44f), 0.0f)), 0.4f * phase);
    pose.labelHeight += pose.hips.y - HipHeight;
    pose.angles[Hips] = {Math::SmoothStep(0, 360, phase), 0, 0};
    pose.angles[Chest] = {25 * tuck, 0, 0};
    for (const float side : Sides) {
        pose.SetArm(side, 50 * tuck, 95 - 75 * tuck, 70 * tuck);
        pose.SetLeg(side, 15 + 95 * tuck, 8, 25 + 100 * tuck);
    }
    return pose;
}

Pose Crawl(float phase) {
    Pose pose;
    pose.hips = {0, 0.04f + 0.02f * Sin(2 * phase), -0.15f};
    pose.angles[Hips] = {84, 0, 0};
    pose.angles[Chest] = {0, 24 * Sin(phase), 0};
    pose.angles[Head] = {-22, 18 * Sin(phase), 0};
    for (const float side : Sides) {
        // One full turn per clip, with the arms half a turn apart. The angle is not wrapped, so
        // neighbouring keys stay close, and the last key lies 360 from the first, which is the
        // same attitude.
        pose.SetArm(side, -360 * (phase + side / 4), 22, 15);
        pose.SetLeg(side, -8 + 22 * side * Sin(2 * phase), 5, 22 + 16 * side * Cos(2 * phase));
    }
    pose.labelHeight = 2.4f;
    pose.splash = 1 + 0.12f * Sin(2 * phase);
    return pose;
}

/// Up to the chin and flailing.
Pose Paddle(float phase) {
    Pose pose;
    pose.hips = {0, -0.36f + 0.09f * Sin(phase), -0.1f};
    pose.angles[Hips] = {20, 0, 9 * Cos(phase)};
    pose.angles[Head] = {-32, 22 * Sin(phase), 0};
    for (const float side : Sides) {
        pose.SetArm(side, 35, 110 + 42 * side * Sin(2 * phase), 30 + 25 * side * Cos(2 * phase));
        pose.SetLeg(side, 30 * side * Sin(2 * phase), 10, 50);
    }
    pose.labelHeight = 2;
    pose.splash = 0.85f + 0.15f * Sin(2 * phase);
    return pose;
}

ClipPtr Record(std::string name, float length, bool looped, Pose (*poseAt)(float phase)) {
    using Channel = AnimationTrack::Channel;
    constexpr float KeysPerSecond = 40;
    // The length must be at least 0.025, or the phase would be 0 divided by 0. A length of 0.56
    // gives 22 steps and so 23 keys, spaced to end exactly at the length.
    const int steps = static_cast<int>(length * KeysPerSecond);

    AnimationTrack hips{Skeleton()[Hips].name, Channel::Position};
    AnimationTrack splash{SplashName, Channel::Scale};
    AnimationTrack label{LabelName, Channel::Position};
    std::vector<AnimationTrack> tracks;
    // Follows the order of Bone, since the tracks are indexed by bone below.
    for (const Joint& joint : Skeleton())
        tracks.push_back({joint.name, Channel::EulerAngles});
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        const Pose pose = poseAt(phase);
        hips.keys.push_back({phase * length, pose.hips});
        splash.keys.push_back({phase * length, Vector3(pose.splash)});
        label.keys.push_back({phase * length, pose.labelHeight * Axis::Up});
        for (int bone = 0; bone < BoneCount; ++bone)
            tracks[bone].keys.push_back({phase * length, pose.angles[bone]});
    }
    // Added only after the loop, because the list copies them with the keys they have by then.
    tracks.insert(tracks.end(), {hips, splash, label});
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, looped, std::move(tracks)});
}

} // namespace

std::vector<ClipPtr> Clips() {
    return {Record("idle", 3.6f, true, Idle),       Record("run_pro", 0.5f, true, Sprint),
            Record("run_spear", 0.9f, true, Lope),  Record("run_noob", 0.56f, true, Waddle),
            Record("jump", 0.52f, false, Vault),    Record("swim_pro", 0.8f, true, Crawl),
            Record("swim_noob", 0.8f, true, Paddle)};
}

} // namespace Tarquen::RacerArt
