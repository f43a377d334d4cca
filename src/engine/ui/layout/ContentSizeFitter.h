#pragma once

#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

/// Sizes its object to what its text or layout group asks for. Under a layout group it is not needed.
class ContentSizeFitter final : public UiComponent {
public:
    bool fitWidth = false;
    bool fitHeight = true;

    void Fit() {
        Vector2 size = rectTransform().rect().size();
        if (fitWidth)
            size.x = Layout::PreferredWidth(object());
        if (fitHeight)
            size.y = Layout::PreferredHeight(object(), size.x);
        rectTransform().SetSize(size);
    }

private:
    void OnEnable() override { rectTransform().MarkLayoutDirty(); }

    BOOST_DESCRIBE_CLASS(ContentSizeFitter, (UiComponent), (fitWidth, fitHeight), (), ())
};

} // namespace Engine
