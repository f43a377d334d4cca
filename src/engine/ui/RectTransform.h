#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// Distances inwards from the edges of a rectangle.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }

    Vector2 total() const { return {left + right, top + bottom}; }
    Rect Inset(Rect rect) const { return {rect.min + Vector2(left, bottom), rect.max - Vector2(right, top)}; }
    bool operator==(const Margins&) const = default;
};

/// The rectangle of a user-interface object, tied to its parent's by two anchors. Anchors and pivot are
/// fractions from the bottom-left corner; everything else is in canvas units. The object's position is the
/// pivot's, and moving the object moves the rectangle.
class RectTransform final : public Component {
public:
    /// The object's rectangle, added when it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 anchorMin() const { return _anchorMin; }
    Vector2 anchorMax() const { return _anchorMax; }
    Vector2 pivot() const { return _pivot; }
    /// From the anchors to the pivot.
    Vector2 anchoredPosition() const;
    /// How much larger the rectangle is than the space between its anchors.
    Vector2 sizeDelta() const { return _sizeDelta; }
    /// From each anchor to its corner.
    Vector2 offsetMin() const { return anchoredPosition() - _sizeDelta * _pivot; }
    Vector2 offsetMax() const { return offsetMin() + _sizeDelta; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 size) { _sizeDelta = size; }
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(offsetMin(), max); }

    /// Sets the size itself, however far apart the anchors are.
    void SetSize(Vector2 size) { _sizeDelta = size - parentRect().size() * (_anchorMax - _anchorMin); }

    /// In the object's own space, so about the pivot.
    Rect rect() const { return RectIn(parentRect()); }

    /// The bottom-left corner in the parent's space, apart from the object's own rotation and scale.
    Vector2 cornerInParent() const;

    /// The upright box around the rectangle, in screen pixels.
    Rect screenRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// Has the layouts on and above this object arranged again before the next drawing.
    void MarkLayoutDirty();

    /// Arranges this object and everything under it now.
    void ForceRebuildLayout();

private:
    friend class Canvas;
    friend class LayoutGroup;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnDisable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    Rect parentRect() const;
    Rect RectIn(Rect parent) const;
    Vector2 AnchorPointIn(Rect parent) const;
    void MoveToAnchors(Rect parent);

    /// Follows the parent's rectangle and runs the layouts whose size or content has changed.
    void Resolve(Rect parent, bool force);
    static void ResolveChildren(const SceneObject& object, Rect rect, bool force);

    /// For a layout: takes `area` of the parent's rectangle, without asking for another layout.
    void Occupy(Rect area, Rect parent);

    Vector2 _anchorMin{0.5f};
    Vector2 _anchorMax{0.5f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition;
    Vector2 _sizeDelta{100};
    /// Where this component last put the object; any difference is somebody else's move.
    Vector2 _placedAt;

    Rect _resolvedRect;
    bool _layoutDirty = true;

    BOOST_DESCRIBE_CLASS(RectTransform, (Component), (), (),
                         (_anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, _placedAt))
};

/// A component that works with the rectangle of its object.
class UiComponent : public Component {
public:
    RectTransform& rectTransform() const;

private:
    mutable Ref<RectTransform> _rectTransform;

    BOOST_DESCRIBE_CLASS(UiComponent, (Component), (), (), ())
};

} // namespace Engine
