/*
 * Draws a canvas mesh over what is already on the screen. The constructor records the vertex
 * layout once, and Draw refills the same buffers, then draws the batches in list order, each with
 * its own clip and texture.
 */
#include "platform/gl/UiPainter.h"

namespace Engine {

UiPainter::UiPainter(IFiles& files, GpuCache& cache)
    : _cache(cache), _program(ShaderSource(files, "ui")),
      _white(std::make_shared<Texture>(Texture{.size = {1, 1}, .pixels = {255, 255, 255, 255}})) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    // The locations 0, 1 and 2 must match the inputs of the ui shader.
    SetAttribute<UiVertex>(0, 2, GL_FLOAT, offsetof(UiVertex, position));
    SetAttribute<UiVertex>(1, 2, GL_FLOAT, offsetof(UiVertex, uv));
    SetAttribute<UiVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
}

void UiPainter::Draw(const UiMesh& mesh, Vector2Int screenSize) {
    if (mesh.batches.empty())
        return;
    glViewport(0, 0, screenSize.x, screenSize.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    _program.Use();
    glUniform2f(_screenSize, static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    // Bound before the index upload, which would otherwise change the vertex array of the last
    // mesh drawn.
    glBindVertexArray(_layout);
    Upload(GL_ARRAY_BUFFER, _vertices, mesh.vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.indices, GL_STREAM_DRAW);

    for (const UiBatch& batch : mesh.batches) {
        SetCapability(GL_SCISSOR_TEST, batch.clip.has_value());
        if (batch.clip) {
            const Vector2Int min = glm::round(glm::clamp(batch.clip->min, Vector2(), Vector2(screenSize)));
            // Limiting the maximum to at least `min` keeps the size from going negative, which
            // OpenGL rejects. On a screen 800 wide, a clip from 900 to 950 becomes 800 to 800 and
            // shows nothing.
            const Vector2Int max = glm::round(glm::clamp(batch.clip->max, Vector2(min), Vector2(screenSize)));
            glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        }
        _cache.Bind(batch.texture ? batch.texture : _white);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
    }
    // Left on, it would cut later clears and the multisample copy.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace Engine
