#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A component whose content asks for room: a text, or a group with its children.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual float PreferredWidth() = 0;
    virtual float PreferredHeight(float width) = 0;
};

/// Tells the layout group above how to treat this object, overriding what its content asks for.
class LayoutElement final : public UiComponent {
public:
    struct Wishes {
        std::optional<float> width;
        std::optional<float> height;
        float minHeight = 0;
        /// The object's share of the room that is left over, or missing.
        float flexibleWidth = 0;
        float flexibleHeight = 0;
    };

    const Wishes& wishes() const { return _wishes; }
    void SetWishes(const Wishes& wishes);

    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore);

private:
    Wishes _wishes;
    bool _ignoreLayout = false;

    BOOST_DESCRIBE_CLASS(LayoutElement, (UiComponent), (), (), (_wishes, _ignoreLayout))
};

/// What an object asks of a layout: the wishes of its LayoutElement, else its content's, else nothing.
namespace Layout {

LayoutElement::Wishes WishesOf(const SceneObject& object);
float PreferredWidth(const SceneObject& object);
float PreferredHeight(const SceneObject& object, float width);

} // namespace Layout
} // namespace Engine
