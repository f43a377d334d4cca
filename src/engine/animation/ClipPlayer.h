#pragma once

#include "engine/animation/ClipPlayback.h"

namespace Engine {

/// Plays whichever clip it is handed on its object and those under it.
class ClipPlayer : public Component {
public:
    /// Played whenever the component is enabled, when set.
    ClipPtr automaticClip;
    bool useUnscaledTime = false;

    /// Starts the clip anew and shows its first pose; none stops.
    void Play(ClipPtr clip);
    void Stop() { _playback.Stop(); }

    bool isPlaying() const { return _playback.playing(); }
    bool IsPlaying(const ClipPtr& clip) const { return isPlaying() && _playback.clip() == clip; }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Update() override;

    ClipPlayback _playback;

    BOOST_DESCRIBE_CLASS(ClipPlayer, (Component), (automaticClip, useUnscaledTime), (), ())
};

} // namespace Engine
