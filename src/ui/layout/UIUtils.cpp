#include "ui/layout/UIUtils.h"

#include "engine/base/Errors.h"

namespace VantorelTools::UIUtils {

Canvas& GetRootCanvas(const SceneObject& tr) {
    const auto* nearest = tr.GetComponentInParent<Canvas>();
    if (!nearest)
        throw NullError("{0} is under no canvas", tr.name());
    return nearest->rootCanvas();
}

Camera* GetUICamera(const SceneObject&) {
    return Camera::main();
}

float GetAlpha(const Graphic& graphic) {
    return graphic.color.a;
}

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}

} // namespace VantorelTools::UIUtils
