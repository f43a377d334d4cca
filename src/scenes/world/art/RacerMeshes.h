#pragma once

#include "engine/render/MeshBuilder.h"
#include "game/Tarquen.h"

/// The racer's figure. It faces +z, and every piece is modelled about the joint of its bone.
namespace Tarquen::RacerArt {

enum Bone {
    Hips,
    Chest,
    Head,
    LeftArm,
    LeftForearm,
    RightArm,
    RightForearm,
    LeftThigh,
    LeftShin,
    RightThigh,
    RightShin,
    BoneCount
};

struct Joint {
    const char* name;
    /// Absent for the root.
    std::optional<Bone> parent;
    Vector3 position;
};

/// By Bone, parents before their children.
const std::array<Joint, BoneCount>& Skeleton();

inline constexpr float HipHeight = 0.74f;

enum class Headgear {
    Sweatband,
    BunnyEars,
    CatEars,
    FrogEyes,
    Antenna,
    HornedHelmet,
    WizardHat,
    NinjaBand,
    Crown
};

/// What tells the racer types apart.
enum class Outfit { Trainers, Springs, Flippers };

/// `detail` multiplies the number of facets around each shape: 1 is enough for the race.
std::shared_ptr<const Mesh> Body(int detail);
std::shared_ptr<const Mesh> Gear(Headgear headgear, Outfit outfit);

/// The foam around a swimmer.
std::shared_ptr<const Mesh> Splash();
std::shared_ptr<const Mesh> BlobShadow();
std::shared_ptr<const Mesh> Aura();

/// A four-pointed star of size 1 in the x-y plane.
std::shared_ptr<const Mesh> Sparkle();

} // namespace Tarquen::RacerArt
