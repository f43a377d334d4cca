#include "ui/layout/NotchRects.h"

#include "engine/app/Screen.h"
#include "ui/layout/FillParentRect.h"
#include "ui/layout/ScreenSettings.h"
#include "ui/layout/UIUtils.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {
namespace {

RectTransform& CanvasRectAbove(const SceneObject& object) {
    return RectTransform::Of(UIUtils::GetRootCanvas(object).object());
}

float MeasuredNotch() {
    return static_cast<float>(ScreenSettings::notchHeight());
}

float ToCanvasUnits(float pixels, const RectTransform& canvas) {
    const float units = pixels * canvas.rect().height() / static_cast<float>(Screen::height());
    return Utils::IsSane(units) ? units : 0;
}

} // namespace

float SafeRect::notchHeight() const {
    return additionalNotchHeight + notchHeightCoef * MeasuredNotch();
}

void SafeRect::Awake() {
    _canvasRect = CanvasRectAbove(object());
    FillParentRect::Fill(rectTransform());
    Update();
}

void SafeRect::Update() {
    const Conditions now{notchHeight(), Screen::height(), _canvasRect->rect().size(), Screen::orientation()};
    if (std::exchange(_shown, now) == now)
        return;

    const float inset = ToCanvasUnits(now.notchHeight, *_canvasRect);
    switch (now.orientation) {
    case ScreenOrientation::Portrait:
        return rectTransform().SetOffsets({}, {0, -inset});
    case ScreenOrientation::PortraitUpsideDown:
        return rectTransform().SetOffsets({0, inset}, {});
    case ScreenOrientation::LandscapeLeft:
        return rectTransform().SetOffsets({inset, 0}, {});
    case ScreenOrientation::LandscapeRight:
        return rectTransform().SetOffsets({}, {-inset, 0});
    case ScreenOrientation::Unknown:
        return;
    }
}

float NotchRect::notchHeight() const {
    return additionalHeight + notchHeightCoef * MeasuredNotch();
}

void NotchRect::Awake() {
    _canvasRect = CanvasRectAbove(object());
    FillParentRect::Fill(rectTransform());
    rectTransform().SetPivot({0.5f, 1});
    rectTransform().SetAnchors({0, 1}, {1, 1});
    Update();
}

void NotchRect::Update() {
    const float height = notchHeight();
    if (std::exchange(_shownNotchHeight, height) != height)
        rectTransform().SetOffsets({0, -ToCanvasUnits(height, *_canvasRect)}, {});
}

void TopShiftForNotch::Awake() {
    _canvasRect = CanvasRectAbove(object());
    FillParentRect::Fill(rectTransform());
}

void TopShiftForNotch::Update() {
    const float height = ToCanvasUnits(MeasuredNotch(), *_canvasRect);
    if (std::exchange(_shownNotchHeight, height) != height)
        rectTransform().SetOffsetMax({0, -height});
}

} // namespace VantorelTools
