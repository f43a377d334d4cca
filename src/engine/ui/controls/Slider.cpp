#include "engine/ui/controls/Slider.h"

namespace Engine {

void Slider::SetRange(float min, float max) {
    if (min == _minValue && max == _maxValue)
        return;
    _minValue = min;
    _maxValue = std::max(min, max);
    SetValue(_value);
    Show();
}

void Slider::SetValue(float value) {
    value = value > _minValue ? std::min(value, _maxValue) : _minValue;
    if (std::exchange(_value, value) == value)
        return;
    Show();
    _onValueChanged.Raise(value);
}

float Slider::normalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Rect track = rectTransform().rect();
    if (!usable() || track.width() <= 0)
        return;
    const float x = rectTransform().ScreenToLocal(event.position).x;
    SetValue(Math::Lerp(_minValue, _maxValue, (x - track.min.x) / track.width()));
}

void Slider::Show() {
    const float x = normalizedValue();
    if (fillRect)
        fillRect->SetAnchors(fillRect->anchorMin(), {x, fillRect->anchorMax().y});
    if (handleRect)
        handleRect->SetAnchors({x, handleRect->anchorMin().y}, {x, handleRect->anchorMax().y});
}

} // namespace Engine
