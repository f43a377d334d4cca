#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/Appearance.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// A window on a larger child, moved by dragging or the wheel, in real time. It clips to its own rectangle.
class ScrollRect final : public UiComponent,
                         public IDragHandler,
                         public IScrollHandler,
                         public IAppearanceModifier {
public:
    /// A direct child.
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// From (0, 0), showing the content's bottom-left corner, to (1, 1). On an axis where it all fits, the
    /// position is the left or the top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);

    /// Raised with the normalised position whenever the content has moved.
    Event<Vector2>& onValueChanged() { return _onValueChanged; }

    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(Vector2 delta) override;
    void Modify(Appearance& appearance) const override { appearance.ClipTo(rectTransform()); }
    /// Switching the scrolling off must not uncover the rest of the content.
    bool modifiesWhileDisabled() const override { return true; }

private:
    void OnDisable() override;
    void LateUpdate() override;

    /// How much of the content cannot be seen, and how much of that lies to the left and below.
    Vector2 hiddenSize() const;
    Vector2 hiddenBefore() const;

    /// Moves the content as far as its edges allow.
    void MoveBy(Vector2 shift);

    bool _dragging = false;
    Vector2 _draggedThisFrame;
    Vector2 _velocity;
    Signal<Vector2> _onValueChanged;

    BOOST_DESCRIBE_CLASS(ScrollRect, (UiComponent), (content, horizontal, vertical), (), ())
};

} // namespace Engine
