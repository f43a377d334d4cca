#pragma once

#include "engine/async/Task.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// A cyclic animation: a progress that runs from 0 to 1 and back, which the subclass applies.
class TweenInTime : public Component {
public:
    /// Of one cycle, in seconds.
    float duration = 1;
    bool startsEnabled = false;
    /// 0 or less plays without end.
    float loopsCount = -1;
    /// Runs on while game time is paused.
    bool realtime = false;

    /// Of a tween, these two say whether it is playing. Each start and each stop applies the first pose.
    bool enabled() const { return _playing; }
    void SetEnabled(bool enabled);

    float elapsed() const { return _elapsed; }

    /// A tween that is playing already goes on from where it is.
    virtual void Play(float loops);
    virtual void PlayOnce() { Play(1); }
    void PlayLooped() { Play(-1); }

    /// These play, and end when the tween has stopped.
    Task<> Playing(float loops);
    Task<> PlayingOnce() { return Playing(1); }

    void OnProgress() { OnProgress(GetProgress()); }

protected:
    virtual void OnEnabledChanged() {}
    virtual void OnProgress(float progress) = 0;
    virtual float GetProgress() const;

    void Awake() override { _playing = startsEnabled; }

private:
    void Update() override;

    bool _playing = false;
    float _elapsed = 0;

    BOOST_DESCRIBE_CLASS(TweenInTime, (Component), (duration, startsEnabled, loopsCount, realtime), (), ())
};

} // namespace VantorelTools
