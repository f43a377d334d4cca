#include "engine/ui/controls/ScrollRect.h"

#include "engine/app/Time.h"

namespace Engine {
namespace {

constexpr float UnitsPerNotch = 60;
/// What is left of a flick's speed after a second.
constexpr float Glide = 0.05f;
constexpr float RestingSpeed = 5;
/// How quickly the measured speed of a drag forgets earlier frames, per second.
constexpr float SpeedResponse = 15;

} // namespace

Vector2 ScrollRect::hiddenSize() const {
    return content->rect().size() - rectTransform().rect().size();
}

Vector2 ScrollRect::hiddenBefore() const {
    return rectTransform().rect().min - content->cornerInParent();
}

Vector2 ScrollRect::normalizedPosition() const {
    const Vector2 size = hiddenSize();
    const Vector2 before = hiddenBefore();
    return {size.x > 0 ? before.x / size.x : 0, size.y > 0 ? before.y / size.y : 1};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    rectTransform().ForceRebuildLayout();
    _velocity = {};
    MoveBy(hiddenBefore() - position * hiddenSize());
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const RectTransform& view = rectTransform();
    const Vector2 shift =
        view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
    _draggedThisFrame += shift;
    MoveBy(shift);
}

void ScrollRect::OnScroll(Vector2 delta) {
    _velocity = {};
    MoveBy(UnitsPerNotch * (vertical ? -delta : Vector2(delta.y - delta.x, 0)));
}

void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {};
}

void ScrollRect::LateUpdate() {
    const float step = Time::unscaledDeltaTime();
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (step <= 0 || !content)
        return;
    if (_dragging) {
        _velocity = glm::mix(_velocity, dragged / step, Math::Clamp01(SpeedResponse * step));
        return;
    }
    _velocity *= glm::length(_velocity) > RestingSpeed ? std::pow(Glide, step) : 0;
    // Also at rest, since the content may have shrunk.
    MoveBy(_velocity * step);
}

void ScrollRect::MoveBy(Vector2 shift) {
    const Vector2 size = hiddenSize();
    const Vector2 before = hiddenBefore();
    const Vector2 wanted = before - shift;
    const Vector2 allowed(size.x > 0 ? std::clamp(wanted.x, 0.0f, size.x) : 0,
                          size.y > 0 ? std::clamp(wanted.y, 0.0f, size.y) : size.y);
    const Vector2 move = (before - allowed) * Vector2(horizontal, vertical);
    if (glm::length(move) < 0.01f)
        return;
    content->SetAnchoredPosition(content->anchoredPosition() + move);
    _onValueChanged.Raise(normalizedPosition());
}

} // namespace Engine
