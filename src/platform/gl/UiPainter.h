#pragma once

#include "engine/render/UiMesh.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GpuCache.h"

namespace Engine {

/// Draws what a canvas shows.
class UiPainter {
public:
    UiPainter(IFiles& files, GpuCache& cache);

    void Draw(const UiMesh& mesh, Vector2Int screenSize);

private:
    GpuCache& _cache;
    GlProgram _program;
    GLint _screenSize = _program.Uniform("screenSize");
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
    /// Stands in where a batch has no texture.
    std::shared_ptr<const Texture> _white;
};

} // namespace Engine
