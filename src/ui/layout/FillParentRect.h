#pragma once

#include "engine/ui/RectTransform.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Stretches its rectangle over the parent's, once.
class FillParentRect : public UiComponent {
public:
    static void Fill(RectTransform& rect) {
        rect.SetPivot(Vector2(0.5f));
        rect.SetAnchors({0, 0}, {1, 1});
        rect.object().SetLocalRotation({});
        rect.object().SetLocalScale(1);
        rect.SetOffsets({}, {});
    }

private:
    void Awake() override { Fill(rectTransform()); }

    BOOST_DESCRIBE_CLASS(FillParentRect, (UiComponent), (), (), ())
};

/// The same in every frame.
class FillParentRectAlways : public UiComponent {
    void Update() override { FillParentRect::Fill(rectTransform()); }

    BOOST_DESCRIBE_CLASS(FillParentRectAlways, (UiComponent), (), (), ())
};

} // namespace VantorelTools
