/*
 * Draws a frame's list of passes in order, cameras through the mesh painter and canvases through
 * the UI painter. When multisampling is on, the passes go to an off-screen target that is copied
 * to the window at the end. Present then shows the picture and drops unused copies.
 */
#include "platform/gl/GlRenderer.h"

namespace Engine {

namespace {

bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// Whether the first pass paints every pixel, so that nothing needs clearing.
bool CoversScreen(const DrawList& list, Vector2Int size) {
    // An empty list or a leading canvas gives null, and the screen is then cleared.
    const auto* camera =
        list.passes().empty() ? nullptr : std::get_if<const CameraPass*>(&list.passes().front());
    return camera && (*camera)->background && (*camera)->viewport == Rect{{}, size};
}

} // namespace

GlRenderer::GlRenderer(SdlWindow& window, IFiles& files)
    : _window(window), _meshes(files, _cache), _ui(files, _cache) {
    if (!DrawsInSoftware())
        _multisampling.emplace();
    // Source colors are added unscaled, so they must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
}

void GlRenderer::Present(const DrawList& list) {
    Draw(list);
    _window.SwapBuffers();
    _cache.FreeOrphans();
}

void GlRenderer::Draw(const DrawList& list) {
    const Vector2Int size = _window.size();
    if (_multisampling)
        _multisampling->Begin(size);
    if (!CoversScreen(list, size)) {
        glClearColor(0, 0, 0, 1);
        // Clears the whole target because both painters leave the scissor test off.
        glClear(GL_COLOR_BUFFER_BIT);
    }
    for (const DrawList::Pass& pass : list.passes()) {
        if (const auto* camera = std::get_if<const CameraPass*>(&pass))
            _meshes.Draw(**camera);
        else
            _ui.Draw(*std::get<const UiMesh*>(pass), size);
    }
    if (_multisampling)
        _multisampling->Resolve();
}

} // namespace Engine
