#pragma once

#include "engine/app/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Draws a trail behind the pointer while it is pressed.
class FingerTrailView : public Component {
public:
    Ref<Camera> cam;
    Ref<SceneObject> trailParent;
    Ref<TrailRenderer> trail;
    /// How far in front of the camera the trail runs.
    float trailZ = 10;

    virtual bool isEnabled() const { return Input::mouseHeld(); }

private:
    void Update() override {
        const bool drawing = isEnabled();
        if (drawing) {
            trailParent->SetPosition(cam->ScreenToWorldPoint({Input::mousePosition(), trailZ}));
            // Or a streak would join this press to the last.
            if (!_prevEnabled)
                trail->Clear();
        }
        trailParent->SetActive(drawing);
        _prevEnabled = drawing;
    }

    bool _prevEnabled = false;

    BOOST_DESCRIBE_CLASS(FingerTrailView, (Component), (cam, trailParent, trail, trailZ), (), ())
};

} // namespace VantorelTools
