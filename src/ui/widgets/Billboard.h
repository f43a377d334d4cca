#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Keeps its object turned to a camera.
class Billboard : public Component {
public:
    /// The main camera when unset.
    Ref<Camera> cam;

private:
    void LateUpdate() override {
        if (!cam)
            cam = Camera::main();
        if (!cam)
            return;
        if (cam->orthographic())
            object().SetRotation(cam->object().rotation());
        else
            object().LookAt(cam->object().position());
    }

    BOOST_DESCRIBE_CLASS(Billboard, (Component), (cam), (), ())
};

} // namespace VantorelTools
