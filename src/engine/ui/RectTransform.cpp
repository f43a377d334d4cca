/*
 * Derives rectangles from the parent's rectangle, the anchors, the pivot and the size, and keeps
 * the object's local position in step with them. Sizes are computed on request, but the position
 * is stored in the object, so Resolve walks down the tree and moves each object once its parent's
 * rectangle is settled, running fitters and layout groups on the way. Dirty marks travel the other
 * way, from a changed object up to the root.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    auto* existing = object.GetComponent<RectTransform>();
    return existing ? *existing : object.AddComponent<RectTransform>();
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector2 position = object().localPosition();
    // While the object is where this component put it, the stored value holds even if the parent
    // has been resized since. Otherwise somebody moved the object, and the value follows from
    // where it is now.
    return position == _placedAt ? _anchoredPosition : position - AnchorPointIn(parentRect());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Read before the anchors change, as a moved object's value is measured from the old ones.
    const Vector2 position = anchoredPosition();
    _anchorMin = min;
    _anchorMax = max;
    SetAnchoredPosition(position);
}

void RectTransform::SetPivot(Vector2 pivot) {
    const Vector2 position = anchoredPosition();
    _pivot = pivot;
    SetAnchoredPosition(position);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _anchoredPosition = position;
    // Marks the present position as this component's own; otherwise MoveToAnchors would take it
    // for a foreign move and overwrite the new value.
    _placedAt = object().localPosition();
    MoveToAnchors(parentRect());
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

Vector2 RectTransform::cornerInParent() const {
    const Rect parent = parentRect();
    return parent.min + parent.size() * _anchorMin + offsetMin();
}

Rect RectTransform::screenRect() const {
    const Rect local = rect();
    Rect box{Vector2(INFINITY), Vector2(-INFINITY)};
    for (const float x : {local.min.x, local.max.x}) {
        for (const float y : {local.min.y, local.max.y}) {
            const Vector2 corner = object().TransformPoint({x, y, 0});
            box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        }
    }
    return box;
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return object().InverseTransformPoint({screenPoint, 0});
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // A scale of zero leaves no inverse with which to map the point.
    const bool collapsed = glm::determinant(glm::mat2(object().localToWorld())) == 0;
    return !collapsed && rect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::MarkLayoutDirty() {
    for (const SceneObject* above = &object(); above; above = above->parent()) {
        if (auto* transform = above->GetComponent<RectTransform>())
            transform->_layoutDirty = true;
    }
}

void RectTransform::ForceRebuildLayout() {
    Resolve(parentRect(), true);
}

Rect RectTransform::parentRect() const {
    const SceneObject* parent = object().parent();
    const auto* transform = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return transform ? transform->rect() : Rect{};
}

Rect RectTransform::RectIn(Rect parent) const {
    // With anchors at 0 and 1 in a parent 400 wide, a size delta of -20 gives 380, which a pivot
    // of 0.5 spreads from -190 to 190.
    const Vector2 size = parent.size() * (_anchorMax - _anchorMin) + _sizeDelta;
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Vector2 RectTransform::AnchorPointIn(Rect parent) const {
    return parent.min + parent.size() * glm::mix(_anchorMin, _anchorMax, _pivot);
}

void RectTransform::MoveToAnchors(Rect parent) {
    _anchoredPosition = anchoredPosition();
    _placedAt = AnchorPointIn(parent) + _anchoredPosition;
    object().SetLocalPosition({_placedAt, object().localPosition().z});
}

void RectTransform::Resolve(Rect parent, bool force) {
    MoveToAnchors(parent);
    // The flag is cleared before the layouts run, so a mark set while they run lasts until the
    // next pass.
    if (std::exchange(_layoutDirty, false) || force || RectIn(parent) != _resolvedRect) {
        if (auto* fitter = object().GetComponent<ContentSizeFitter>(); fitter && fitter->enabled())
            fitter->Fit();
        // Computed again because the fitter may have changed the size; the group and the children
        // need the settled rectangle.
        _resolvedRect = RectIn(parent);
        if (auto* group = object().GetComponent<LayoutGroup>(); group && group->enabled())
            group->Arrange();
    }
    ResolveChildren(object(), _resolvedRect, force);
}

void RectTransform::ResolveChildren(const SceneObject& object, Rect rect, bool force) {
    for (const SceneObject* child : object.children()) {
        if (!child->activeSelf())
            continue;
        if (auto* transform = child->GetComponent<RectTransform>())
            transform->Resolve(rect, force);
        else
            ResolveChildren(*child, {}, force);
    }
}

void RectTransform::Occupy(Rect area, Rect parent) {
    // With both anchors in the parent's bottom-left corner, the size no longer depends on the
    // parent's, and the offsets count from that corner.
    _anchorMin = _anchorMax = {};
    SetOffsets(area.min - parent.min, area.max - parent.min);
}

RectTransform& UiComponent::rectTransform() const {
    if (!_rectTransform)
        _rectTransform = RectTransform::Of(object());
    return *_rectTransform;
}

} // namespace Engine
