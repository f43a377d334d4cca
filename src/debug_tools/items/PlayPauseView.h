#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "core/time/GameTime.h"
#include "engine/app/Input.h"

namespace VantorelTools {

/// A developer's overlay with a play and a pause button. Release builds never show it.
class PlayPauseView : public BehaviourHasInstance<PlayPauseView> {
public:
    static constexpr const char* key = "ShownInDebug";

    /// The whole overlay.
    Ref<SceneObject> parent;
    Ref<SceneObject> playParent;
    Ref<SceneObject> pauseParent;

    /// A stored preference.
    static bool ShownInDebug();
    static void SetShownInDebug(bool shown);
    static bool shouldBeShown();

    void OnPlayPressed() { GameTime::Unpause(); }
    void OnPausePressed() { GameTime::Pause(); }

private:
    void Awake() override;
    void Update() override;

    BOOST_DESCRIBE_CLASS(PlayPauseView, (BehaviourHasInstance<PlayPauseView>),
                         (parent, playParent, pauseParent), (), ())
};

/// A key that pauses and resumes game time.
class DebugStopTime : public Component {
public:
    Key button = Key::Space;

private:
    void Update() override;

    BOOST_DESCRIBE_CLASS(DebugStopTime, (Component), (button), (), ())
};

} // namespace VantorelTools
