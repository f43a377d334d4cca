/*
 * Works out how the tint, clipping and fading gathered from the objects above change a graphic.
 */
#include "engine/ui/Appearance.h"

namespace Engine {

Color Tint::Apply(Color original) const {
    const float grey = 0.3f * original.r + 0.59f * original.g + 0.11f * original.b;
    return Math::Lerp(Color{grey, grey, grey, original.a}, original, saturation) * color;
}

void Appearance::ClipTo(const RectTransform& transform) {
    Rect area = transform.screenRect();
    if (clip)
        area = {glm::max(area.min, clip->min), glm::min(area.max, clip->max)};
    // Areas that do not meet would leave max below min. Raising it gives an empty rectangle: 0 to
    // 10 clipped to 20 to 30 becomes 20 to 20.
    clip = {area.min, glm::max(area.min, area.max)};
}

void CanvasGroup::Modify(Appearance& appearance) const {
    appearance.tint.color.a *= alpha;
    appearance.blocksRaycasts &= blocksRaycasts;
}

} // namespace Engine
