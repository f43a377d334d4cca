#pragma once

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Keeps a camera's picture on the rectangle of this object. The camera must lie above the canvas.
class CameraViewport : public UiComponent {
public:
    Ref<Camera> camera;

protected:
    void Awake() override { camera->onPreRender().Subscribe(*this, &CameraViewport::Fit); }

private:
    void Fit() {
        const Rect pixels = rectTransform().screenRect();
        const Vector2 screen = Screen::size();
        camera->viewport = {pixels.min / screen, pixels.max / screen};
    }

    BOOST_DESCRIBE_CLASS(CameraViewport, (UiComponent), (camera), (), ())
};

} // namespace Engine
