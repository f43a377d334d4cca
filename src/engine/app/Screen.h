#pragma once

#include "engine/ports/Display.h"

/// Short forms for what is asked of the display all the time; in pixels.
namespace Engine::Screen {

inline Vector2Int size() {
    return ports().display->size();
}

inline int width() {
    return size().x;
}

inline int height() {
    return size().y;
}

inline ScreenOrientation orientation() {
    return ports().display->orientation();
}

} // namespace Engine::Screen
