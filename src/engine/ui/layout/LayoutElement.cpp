#include "engine/ui/layout/LayoutElement.h"

namespace Engine {

void LayoutElement::SetWishes(const Wishes& wishes) {
    _wishes = wishes;
    rectTransform().MarkLayoutDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (std::exchange(_ignoreLayout, ignore) != ignore)
        rectTransform().MarkLayoutDirty();
}

LayoutElement::Wishes Layout::WishesOf(const SceneObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return element ? element->wishes() : LayoutElement::Wishes{};
}

float Layout::PreferredWidth(const SceneObject& object) {
    if (const auto width = WishesOf(object).width)
        return *width;
    auto* content = object.GetComponent<ILayoutContent>();
    return content ? content->PreferredWidth() : 0;
}

float Layout::PreferredHeight(const SceneObject& object, float width) {
    const LayoutElement::Wishes wishes = WishesOf(object);
    if (wishes.height)
        return *wishes.height;
    auto* content = object.GetComponent<ILayoutContent>();
    return std::max(wishes.minHeight, content ? content->PreferredHeight(width) : 0);
}

} // namespace Engine
