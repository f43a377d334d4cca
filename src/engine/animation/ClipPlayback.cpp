/*
 * Binds a clip's tracks to scene objects once, then poses those objects on each advance. Start
 * records the pose it finds, and Advance blends from that frozen pose into the clip while the fade
 * lasts.
 */
#include "engine/animation/ClipPlayback.h"

namespace Engine {

namespace {

using Channel = AnimationTrack::Channel;

// Searches depth first, so of several objects with the same name the first one met wins.
SceneObject* FindUnder(const SceneObject& parent, const std::string& name) {
    for (SceneObject* child : parent.children()) {
        if (SceneObject* found = child->name() == name ? child : FindUnder(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void ClipPlayback::Start(ClipPtr clip, SceneObject& root, float time, float fadeSeconds) {
    _clip = std::move(clip);
    _time = _played = time;
    _fadeSeconds = _fadeLeft = fadeSeconds;
    _bindings.clear();
    if (!_clip)
        return;
    for (const AnimationTrack& track : _clip->tracks) {
        if (SceneObject* target = track.target.empty() ? &root : FindUnder(root, track.target)) {
            const Vector3 start =
                track.channel == Channel::Scale ? target->localScale() : target->localPosition();
            // The track pointer stays valid because _clip shares ownership of the clip; bindings
            // must be rebuilt whenever the clip changes.
            _bindings.push_back({&track, target, start, target->localRotation()});
        }
    }
}

void ClipPlayback::Advance(float seconds) {
    if (!_clip)
        return;
    _time += seconds;
    _played += seconds;
    // Without looping, time runs past the end and the tracks hold their last key.
    if (_clip->looped && _clip->length > 0)
        _time = Math::Repeat(_time, _clip->length);
    _fadeLeft = std::max(_fadeLeft - seconds, 0.0f);
    // The weight of the starting pose: with 0.1 s left of 0.2 it is 0.5. Without a fade the
    // division is skipped.
    const float old = _fadeLeft > 0 ? Math::SmoothStep(0, 1, _fadeLeft / _fadeSeconds) : 0;

    for (const Binding& binding : _bindings) {
        // The object may have been destroyed since Start.
        if (!binding.target)
            continue;
        const Vector3 value = binding.track->Evaluate(_time);
        switch (binding.track->channel) {
        case Channel::Position:
            binding.target->SetLocalPosition(glm::mix(value, binding.startVector, old));
            break;
        case Channel::Scale:
            binding.target->SetLocalScale(glm::mix(value, binding.startVector, old));
            break;
        case Channel::EulerAngles:
            const Quaternion rotation = Math::FromEuler(value);
            binding.target->SetLocalRotation(old > 0 ? glm::slerp(rotation, binding.startRotation, old)
                                                     : rotation);
            break;
        }
    }
}

} // namespace Engine
