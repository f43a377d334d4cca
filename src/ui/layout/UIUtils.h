#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "utils/Framework.h"

namespace VantorelTools::UIUtils {

/// An object under no canvas is a NullError.
Canvas& GetRootCanvas(const SceneObject& tr);

/// Every canvas is an overlay without a camera of its own, so this is the main camera, or null.
Camera* GetUICamera(const SceneObject& tr);

float GetAlpha(const Graphic& graphic);
void SetAlpha(Graphic& graphic, float alpha);

} // namespace VantorelTools::UIUtils
