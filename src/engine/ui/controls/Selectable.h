#pragma once

#include "engine/ui/Appearance.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Engine {

/// The base of the controls. It tints everything under its object while pressed or not interactable.
class Selectable : public UiComponent, public IPressHandler, public IAppearanceModifier {
public:
    Tint pressedTint{.color = Color::Hex(0xE0E0E8)};
    Tint disabledTint{.color = Color::Hex(0xC4C8D8), .saturation = 0.1f};

    bool interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Interactable itself, and under no CanvasGroup that is not.
    bool usable() const;

    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

    void Modify(Appearance& appearance) const override;

protected:
    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    bool _pressed = false;

    BOOST_DESCRIBE_CLASS(Selectable, (UiComponent), (pressedTint, disabledTint), (), (_interactable))
};

} // namespace Engine
