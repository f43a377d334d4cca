#pragma once

#include "engine/ui/layout/LayoutElement.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// When enabled, shrinks its object until it lies inside the parent, about whose centre it is anchored.
class ScaleDownToFitInParent : public UiComponent {
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(ScaleDownToFitInParent, (UiComponent), (), (), ())
};

/// Takes its place and size from one of two twins, by the shape of the screen.
class OrientationFromRect : public UiComponent {
public:
    Ref<RectTransform> vertical;
    Ref<RectTransform> horizontal;

    /// Does nothing when there is no source.
    static void Set(RectTransform& target, const Ref<RectTransform>& source);

private:
    void Awake() override { Update(); }
    void Update() override;

    BOOST_DESCRIBE_CLASS(OrientationFromRect, (UiComponent), (vertical, horizontal), (), ())
};

/// When enabled, has every row and column on and under its object measure its children again.
class NestedLayoutsUpdater : public Component {
public:
    static void Do(SceneObject& root);

private:
    void OnEnable() override { Do(object()); }

    BOOST_DESCRIBE_CLASS(NestedLayoutsUpdater, (Component), (), (), ())
};

/// Hides an element so that its layout closes the gap.
class DisablableLayoutElement : public Component {
public:
    Ref<SceneObject> shownParent;

    void SetShown(bool shown) { SetShown(shown, object(), shownParent, _layoutElement); }

    /// `layoutElement` caches the element of `layoutObject`, which is added when missing.
    static void SetShown(bool shown, SceneObject& layoutObject, const Ref<SceneObject>& shownParent,
                         Ref<LayoutElement>& layoutElement);
    static void SetShown(bool shown, SceneObject& layoutObject, Ref<LayoutElement>& layoutElement);

private:
    Ref<LayoutElement> _layoutElement;

    BOOST_DESCRIBE_CLASS(DisablableLayoutElement, (Component), (shownParent), (), ())
};

} // namespace VantorelTools
