#pragma once

#include "engine/base/Signal.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A value between two limits, from left to right. One that is not interactable serves as a progress bar.
class Slider final : public Selectable, public IDragHandler {
public:
    /// The fill's right anchor, and both of the handle's, follow the value. Either may be unset.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(_minValue, max); }

    float value() const { return _value; }
    /// Kept within the limits. A change raises onValueChanged.
    void SetValue(float value);
    float normalizedValue() const;

    Event<float>& onValueChanged() { return _onValueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void Show();

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    Signal<float> _onValueChanged;

    BOOST_DESCRIBE_CLASS(Slider, (Selectable), (fillRect, handleRect), (), (_minValue, _maxValue, _value))
};

} // namespace Engine
