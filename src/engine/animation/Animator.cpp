/*
 * Maps state names to clips and hands them to a single playback, which does the timing and posing.
 */
#include "engine/animation/Animator.h"

#include "engine/app/Time.h"
#include "engine/base/Log.h"

namespace Engine {

void Animator::SetTrigger(std::string_view name) {
    if (const ClipPtr clip = FindState(name))
        _playback.Start(clip, object(), 0, crossFadeSeconds);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // Half of a 4 s clip starts at 2 s. Without a fade time the old pose is dropped at once.
    if (const ClipPtr clip = FindState(state))
        _playback.Start(clip, object(), normalizedTime * clip->length);
}

std::string_view Animator::currentState() const {
    return _playback.clip() ? _playback.clip()->name : std::string_view();
}

void Animator::OnEnable() {
    _playback.Start(clips.empty() ? nullptr : clips.front(), object());
    // Poses the hierarchy right away instead of waiting for the first LateUpdate.
    Advance(0);
}

void Animator::LateUpdate() {
    Advance(Time::deltaTime());
}

ClipPtr Animator::FindState(std::string_view name) const {
    const auto found =
        std::ranges::find_if(clips, [&](const ClipPtr& clip) { return clip && clip->name == name; });
    if (found != clips.end())
        return *found;
    Log::Warning("the animator of {0} has no state \"{1}\"", object().name(), name);
    return nullptr;
}

} // namespace Engine
