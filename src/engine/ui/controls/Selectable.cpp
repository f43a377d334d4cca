#include "engine/ui/controls/Selectable.h"

namespace Engine {

bool Selectable::usable() const {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        if (group && group->enabled() && !group->interactable)
            return false;
    }
    return _interactable;
}

void Selectable::Modify(Appearance& appearance) const {
    if (!usable())
        appearance.tint = appearance.tint * disabledTint;
    else if (_pressed)
        appearance.tint = appearance.tint * pressedTint;
}

} // namespace Engine
