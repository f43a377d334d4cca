#pragma once

#include "engine/ports/Renderer.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/gl/MeshPainter.h"
#include "platform/gl/MultisampleTarget.h"
#include "platform/gl/UiPainter.h"

namespace Engine {

/// The renderer on OpenGL ES 3.
class GlRenderer final : public IRenderer {
public:
    /// Throws an Error that names a shader which is missing or malformed.
    GlRenderer(SdlWindow& window, IFiles& files);

    void Present(const DrawList& list) override;
    std::string apiName() const override { return "OpenGLES3"; }

    /// Draws without showing the result, which can then be read back.
    void Draw(const DrawList& list);

private:
    SdlWindow& _window;
    GpuCache _cache;
    MeshPainter _meshes;
    UiPainter _ui;
    /// Absent without a graphics card, where it would cost several times the rest of the frame.
    std::optional<MultisampleTarget> _multisampling;
};

} // namespace Engine
