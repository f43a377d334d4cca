#pragma once

#include "engine/base/Math.h"
#include "engine/ports/Ports.h"

#include <vector>

namespace Engine {

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;

    bool operator==(const Resolution&) const = default;
};

/// The screen, or on a desktop the window. Everything is in pixels from the bottom-left corner.
class IDisplay {
public:
    virtual ~IDisplay() = default;

    virtual Vector2Int size() const = 0;
    virtual ScreenOrientation orientation() const = 0;

    /// The part that no notch or rounded corner covers.
    virtual Rect safeArea() const = 0;

    virtual Resolution resolution() const = 0;
    virtual std::vector<Resolution> supportedResolutions() const = 0;
    virtual void SetResolution(Resolution resolution, bool fullScreen) = 0;

    /// How many refreshes of the screen each frame waits for; 0 does not wait.
    virtual int vSyncCount() const = 0;
    virtual void SetVSyncCount(int count) = 0;
};

} // namespace Engine
