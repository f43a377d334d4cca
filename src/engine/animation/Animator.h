#pragma once

#include "engine/animation/ClipPlayback.h"

namespace Engine {

/// Keeps its hierarchy in one of several states, each a clip, and cross-fades to the state that a trigger
/// names. It starts over in its first state whenever it is enabled.
class Animator : public Component {
public:
    /// The states; a clip's name is that of its state and of the trigger that leads to it.
    std::vector<ClipPtr> clips;
    float crossFadeSeconds = 0.15f;

    /// An unknown name is logged as a warning and changes nothing, here and in Play.
    void SetTrigger(std::string_view name);

    /// Cuts to a state, at a fraction of its length.
    void Play(std::string_view state, float normalizedTime = 0);

    /// Moves the state on and poses the hierarchy, as each frame does with its scaled time.
    void Advance(float seconds) { _playback.Advance(seconds); }

    /// Empty before the first.
    std::string_view currentState() const;
    float normalizedTime() const { return _playback.normalizedTime(); }

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;
    ClipPtr FindState(std::string_view name) const;

    ClipPlayback _playback;

    BOOST_DESCRIBE_CLASS(Animator, (Component), (clips, crossFadeSeconds), (), ())
};

} // namespace Engine
