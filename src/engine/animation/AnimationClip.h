#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    Vector3 value;
};

/// How one part of one object's local placement changes over a clip.
struct AnimationTrack {
    enum class Channel { Position, EulerAngles, Scale };

    /// The name of a descendant of the animated object; empty for that object itself.
    std::string target;
    Channel channel = Channel::Position;
    /// At least one, by rising time.
    std::vector<Keyframe> keys;

    /// Linear between keys and constant outside them.
    Vector3 Evaluate(float time) const;
};

struct AnimationClip {
    std::string name;
    /// In seconds.
    float length = 0;
    bool looped = false;
    std::vector<AnimationTrack> tracks;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace Engine
