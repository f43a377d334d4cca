#pragma once

#include "ui/layout/NotchRects.h"

namespace VantorelTools {

/// The panel is laid out for an upright screen, so on a wide one it lies on its side.
class LanscapeDebugPanelView : public UiComponent {
public:
    Ref<SafeRect> safeRect;

    void Rotate();

    /// Switches off every clipping mask under `parent`. Scroll views clip without one.
    static void Init(const SceneObject& parent);

private:
    void OnEnable() override { Update(); }
    void Update() override;
    void StandUpright();

    bool _rotated = false;

    BOOST_DESCRIBE_CLASS(LanscapeDebugPanelView, (UiComponent), (safeRect), (), ())
};

} // namespace VantorelTools
