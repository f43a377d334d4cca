#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

/// Two arrows beside a horizontal scroll view, each usable while there is a page on its side.
class ScrollArrowsView : public Component {
public:
    Ref<ScrollRect> scrollRect;
    Ref<Button> arrowLeft;
    Ref<Button> arrowRight;

    /// Switches the scrolling and the arrows, not this component.
    void SetEnabled(bool enabled) {
        scrollRect->SetEnabled(enabled);
        Utils::SetActiveSafe(arrowLeft, enabled);
        Utils::SetActiveSafe(arrowRight, enabled);
    }

private:
    void Update() override {
        const float position = scrollRect->normalizedPosition().x;
        arrowLeft->SetInteractable(position >= 0.5f);
        arrowRight->SetInteractable(position <= 0.5f);
    }

    BOOST_DESCRIBE_CLASS(ScrollArrowsView, (Component), (scrollRect, arrowLeft, arrowRight), (), ())
};

} // namespace VantorelTools
