#pragma once

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

class IHasScreenSizeChangeCallback {
public:
    virtual ~IHasScreenSizeChangeCallback() = default;

    virtual void OnScreenSizeChanged() = 0;
};

namespace Utils {

inline bool IsVertical() {
    return Screen::width() < Screen::height();
}

/// A square screen counts as horizontal.
inline bool IsHorizontal() {
    return !IsVertical();
}

inline bool IsVertical(ScreenOrientation orient) {
    return orient == ScreenOrientation::Portrait || orient == ScreenOrientation::PortraitUpsideDown;
}

inline bool IsHorizontal(ScreenOrientation orient) {
    return orient == ScreenOrientation::LandscapeLeft || orient == ScreenOrientation::LandscapeRight;
}

/// Through the main camera unless one is given. Depth is not tested.
inline bool IsInsideScreen(Vector3 pos, Camera* cam = nullptr) {
    const Vector3 point = Ref(cam ? cam : Camera::main())->WorldToViewportPoint(pos);
    return InRange(point.x, 0, 1) && InRange(point.y, 0, 1);
}

} // namespace Utils
} // namespace VantorelTools
