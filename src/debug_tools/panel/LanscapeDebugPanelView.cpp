/*
 * Turns the panel a quarter when the screen is horizontal and fills the parent again when it is
 * not. The check runs on each update, and the turned layout is computed afresh every time, so it
 * follows changes in canvas size.
 */
#include "debug_tools/panel/LanscapeDebugPanelView.h"

#include "engine/ui/Appearance.h"
#include "engine/ui/Canvas.h"
#include "ui/layout/FillParentRect.h"
#include "ui/layout/ScreenSettings.h"
#include "ui/layout/UIUtils.h"
#include "utils/scene/ScreenTests.h"

namespace VantorelTools {

void LanscapeDebugPanelView::Update() {
    // A window can be given another shape at any time.
    if (Utils::IsHorizontal())
        Rotate();
    else if (_rotated)
        StandUpright();
}

void LanscapeDebugPanelView::Rotate() {
    _rotated = true;
    safeRect->SetEnabled(false);
    const Vector2 canvas = RectTransform::Of(UIUtils::GetRootCanvas(object()).object()).rect().size();
    const float notch = ScreenSettings::notchHeight();

    RectTransform& rect = rectTransform();
    object().SetLocalEulerAngles({0, 0, 90});
    object().SetLocalScale(1);
    rect.SetPivot(Vector2(0.5f));
    rect.SetAnchors(Vector2(0.5f), Vector2(0.5f));
    // Width and height swap because of the turn. A 1920 by 1080 canvas with a notch of 100 gives
    // (-490, -910) to (590, 910): 1080 by 1820 before the turn, 1820 by 1080 after it, with 100
    // left free at the left edge.
    rect.SetOffsets(Vector2(notch - canvas.y, notch - canvas.x) / 2.0f,
                    Vector2(canvas.y + notch, canvas.x - notch) / 2.0f);
}

void LanscapeDebugPanelView::StandUpright() {
    _rotated = false;
    FillParentRect::Fill(rectTransform());
    safeRect->SetEnabled(true);
}

void LanscapeDebugPanelView::Init(const SceneObject& parent) {
    // Includes inactive children, so parts that are hidden for now are covered too.
    for (RectMask2D* mask : parent.GetComponentsInChildren<RectMask2D>(Inactive::Include))
        mask->SetEnabled(false);
}

} // namespace VantorelTools
