#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// A change of colour: first towards grey, then multiplied.
struct Tint {
    Color color;
    float saturation = 1;

    Tint operator*(Tint other) const { return {color * other.color, saturation * other.saturation}; }
    Color Apply(Color original) const;
};

/// What a graphic inherits from the objects above it.
struct Appearance {
    Tint tint;
    /// In screen pixels; outside it nothing is drawn or hit.
    std::optional<Rect> clip;
    bool blocksRaycasts = true;
    /// Drawn after the rest of the canvas.
    bool onTop = false;

    /// Exact for upright rectangles and those turned by right angles.
    void ClipTo(const RectTransform& transform);
};

/// A component that changes how its object and everything under it appears.
class IAppearanceModifier {
public:
    virtual ~IAppearanceModifier() = default;

    virtual void Modify(Appearance& appearance) const = 0;
    virtual bool modifiesWhileDisabled() const { return false; }
};

/// Fades a whole branch, disables it, or lets pointers through it.
class CanvasGroup final : public Component, public IAppearanceModifier {
public:
    float alpha = 1;
    /// When false, no control in the branch can be used.
    bool interactable = true;
    bool blocksRaycasts = true;

    void Modify(Appearance& appearance) const override;

    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (alpha, interactable, blocksRaycasts), (), ())
};

/// Clips a branch to this object's rectangle. Scroll views and input fields clip without one.
class RectMask2D final : public UiComponent, public IAppearanceModifier {
public:
    void Modify(Appearance& appearance) const override { appearance.ClipTo(rectTransform()); }

    BOOST_DESCRIBE_CLASS(RectMask2D, (UiComponent), (), (), ())
};

/// Lifts a branch above the rest of its canvas, free of the clipping and tint around it.
class Popup final : public Component, public IAppearanceModifier {
public:
    void Modify(Appearance& appearance) const override { appearance = {.onTop = true}; }

    BOOST_DESCRIBE_CLASS(Popup, (Component), (), (), ())
};

} // namespace Engine
