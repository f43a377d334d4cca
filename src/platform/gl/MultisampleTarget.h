#pragma once

#include "engine/base/Math.h"
#include "platform/gl/GlObjects.h"

namespace Engine {

/// An off-screen picture with several samples to a pixel, which smooths the edges of what is drawn in it.
class MultisampleTarget {
public:
    /// Directs drawing here.
    void Begin(Vector2Int size);

    /// Copies the picture to the window and directs drawing there again.
    void Resolve();

private:
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    Vector2Int _size;
};

} // namespace Engine
