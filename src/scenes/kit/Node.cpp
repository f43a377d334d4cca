/*
 * Does the rectangle work behind the chained calls of Node. Group and Adopt start a node off
 * stretched over its parent; Resize, Position and Stretch then change that state in place, so the
 * order of calls matters. Position leaves the size alone, which is why a Size usually comes before
 * an At or a Pin.
 */
#include "scenes/kit/Node.h"

#include "engine/ui/layout/LayoutGroup.h"
#include "ui/layout/FillParentRect.h"
#include "utils/scene/Hierarchy.h"

namespace Tarquen::Kit {

void Detail::Resize(SceneObject& object, Vector2 size) {
    RectTransform& rect = RectTransform::Of(object);
    // A size delta is the size itself just when both anchors coincide, so a stretched rectangle is
    // first gathered at the parent's centre. One that has been placed already keeps its place.
    if (rect.anchorMin() != rect.anchorMax())
        Position(object, Anchor::Center, Anchor::Center, {});
    rect.SetSizeDelta(size);

    // The root of a template may be copied into a layout.
    if (object.parent() && !object.parent()->GetComponent<LayoutGroup>())
        return;
    LayoutElement& element = ElementOf(object);
    // Sets the wishes as a whole, whereas Width, MinHeight and the like change one field of those
    // present. Call those after Size.
    element.SetWishes({.width = size.x, .height = size.y});
}

void Detail::Position(SceneObject& object, Vector2 anchor, Vector2 pivot, Vector2 offset) {
    RectTransform& rect = RectTransform::Of(object);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(offset);
}

void Detail::Stretch(SceneObject& object, Vector2 anchorMin, Vector2 anchorMax, Margins margins) {
    RectTransform& rect = RectTransform::Of(object);
    // Insetting an empty rectangle leaves the bare margins, as offsets from the two anchors.
    const Rect offsets = margins.Inset({});
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetOffsets(offsets.min, offsets.max);
}

LayoutElement& Detail::ElementOf(SceneObject& object) {
    return Utils::GetOrAddComponent<LayoutElement>(object);
}

Node<> Group(SceneObject& parent, std::string name) {
    return Adopt(parent.CreateChild(std::move(name)));
}

Node<> Adopt(SceneObject& object) {
    RectTransform& rect = RectTransform::Of(object);
    FillParentRect::Fill(rect);
    return Node(rect);
}

} // namespace Tarquen::Kit
