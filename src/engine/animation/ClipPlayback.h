#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// One clip running on one hierarchy.
class ClipPlayback {
public:
    /// Starts at `time`, easing out of the present pose over `fadeSeconds`. Tracks whose target is not under
    /// `root` are left out. Nothing moves before the next Advance.
    void Start(ClipPtr clip, SceneObject& root, float time = 0, float fadeSeconds = 0);
    void Stop() { _clip = nullptr; }

    void Advance(float seconds);

    /// None when stopped.
    const ClipPtr& clip() const { return _clip; }
    /// False also once a clip that does not loop has reached its end.
    bool playing() const { return _clip && (_clip->looped || _time < _clip->length); }
    /// How many lengths of the clip have been played; it keeps growing while the clip loops. 1 when stopped.
    float normalizedTime() const { return _clip && _clip->length > 0 ? _played / _clip->length : 1; }

private:
    struct Binding {
        const AnimationTrack* track;
        Ref<SceneObject> target;
        Vector3 startVector;
        Quaternion startRotation;
    };

    ClipPtr _clip;
    std::vector<Binding> _bindings;
    float _time = 0;
    float _played = 0;
    float _fadeSeconds = 0;
    float _fadeLeft = 0;
};

} // namespace Engine
