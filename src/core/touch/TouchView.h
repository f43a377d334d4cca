#pragma once

#include "core/settings/SettingsScriptable.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/async/Task.h"
#include "engine/ui/Image.h"

namespace VantorelTools {

class TouchSettings : public SettingsScriptable<TouchSettings> {
public:
    SpritePtr picNormal;
    SpritePtr picPressed;
    bool okIfNoPics = false;

    BOOST_DESCRIBE_CLASS(TouchSettings, (SettingsScriptable<TouchSettings>),
                         (picNormal, picPressed, okIfNoPics), (), ())
};

/// The marker under one finger.
class TouchView : public Component {
public:
    Ref<ClipPlayer> anim;
    ClipPtr appear;
    ClipPtr disappear;
    ClipPtr idle;
    /// Either may be unset.
    Ref<Image> picPressed;
    Ref<Image> picNotPressed;
    /// Repeats `idle` whenever no other clip plays.
    bool isTapping = false;

    Vector2 screenPos() const { return _screenPos; }
    void SetScreenPos(Vector2 screenPos);
    void SetTargetWorldPos(Vector3 worldPos);

    void Appear();
    /// Plays the closing clip, and then hides the marker and gives it back to the overlay.
    Task<> Disappear();

private:
    void OnEnable() override;
    void Update() override;

    Vector2 _screenPos;

    BOOST_DESCRIBE_CLASS(TouchView, (Component),
                         (anim, appear, disappear, idle, picPressed, picNotPressed, isTapping), (), ())
};

} // namespace VantorelTools
