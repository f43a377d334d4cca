/*
 * Draws a camera pass: clears its viewport, uploads all its instances at once, then draws batch by
 * batch. Each batch picks the plain or the textured program, sets its material's state and
 * uniforms, and binds its texture and mesh through the cache. Render state is set anew for each
 * batch, so none leaks from the one before.
 */
#include "platform/gl/MeshPainter.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {

namespace {

void SetColor(GLint uniform, Color color) {
    glUniform3f(uniform, color.r, color.g, color.b);
}

void BeginPass(const CameraPass& pass) {
    // Rounds both corners instead of the size, so viewports that share an edge still meet. With an
    // edge at 100.4, one ends and the other starts at 100.
    const Vector2Int corner = glm::round(pass.viewport.min);
    const Vector2Int size = Vector2Int(glm::round(pass.viewport.max)) - corner;
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    // Clearing ignores the viewport, so the scissor confines it.
    glEnable(GL_SCISSOR_TEST);
    // A transparent batch leaves depth writing off, and the depth clear below would then do
    // nothing.
    glDepthMask(GL_TRUE);
    if (const auto& color = pass.background)
        glClearColor(color->r, color->g, color->b, 1);
    glClear(GL_DEPTH_BUFFER_BIT | (pass.background ? GL_COLOR_BUFFER_BIT : 0));
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
}

} // namespace

// Writes to the program in use, so Use must come first.
void MeshPainter::Shader::SetCamera(const CameraPass& pass) const {
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, glm::value_ptr(pass.viewProjection));
    glUniform3fv(eye, 1, glm::value_ptr(pass.eye));
    glUniform3fv(towardsLight, 1, glm::value_ptr(pass.towardsLight));
    SetColor(lightColor, pass.lightColor);
    glUniform2f(curvature, pass.curvature.flatRadius, pass.curvature.strength);
    const Fog fog = pass.fog.value_or(Fog{});
    SetColor(fogColor, fog.color);
    // Passes the reciprocal of the fog's length: from 20 to 70 gives 1/50 = 0.02. An empty or
    // reversed range gives 0 instead of a division by zero.
    glUniform2f(fogRange, fog.start, fog.end > fog.start ? 1 / (fog.end - fog.start) : 0);
}

MeshPainter::MeshPainter(IFiles& files, GpuCache& cache) : _cache(cache), _source(files, "mesh") {}

void MeshPainter::Draw(const CameraPass& pass) {
    if (pass.batches.empty() && !pass.background)
        return;
    BeginPass(pass);
    Upload(GL_ARRAY_BUFFER, _instances, pass.instances, GL_STREAM_DRAW);

    const Shader* current = nullptr;
    for (const MeshBatch& batch : pass.batches) {
        const Shader& shader = batch.material->mainTexture ? _textured : _plain;
        // Switches programs only when the choice changes: plain, plain, textured makes two
        // switches. Uniforms belong to a program, so the camera is set again after each switch.
        if (std::exchange(current, &shader) != &shader) {
            shader.program.Use();
            shader.SetCamera(pass);
        }
        Draw(pass, batch, shader);
    }
}

void MeshPainter::Draw(const CameraPass& pass, const MeshBatch& batch, const Shader& shader) {
    const Material& material = *batch.material;
    // Transparent surfaces blend, show both faces and test depth without writing it, so they do
    // not hide what is drawn after them.
    SetCapability(GL_BLEND, material.transparent);
    SetCapability(GL_CULL_FACE, !material.transparent);
    glDepthMask(!material.transparent);

    glUniform1i(shader.lit, material.lit);
    glUniform1i(shader.sky, batch.sky);
    glUniform1i(shader.skinned, batch.boneCount > 0);
    // Without bones the uniform keeps its old content, and `firstBone` is not used as an index.
    if (batch.boneCount > 0) {
        glUniformMatrix3x4fv(shader.bones, static_cast<GLsizei>(batch.boneCount), GL_FALSE,
                             glm::value_ptr(pass.bones[batch.firstBone]));
    }
    if (material.mainTexture) {
        _cache.Bind(material.mainTexture);
        const Vector2 offset = material.mainTextureOffset;
        // Dropping whole turns of a repeating texture keeps a long-running scroll precise.
        const Vector4 transform(material.mainTextureScale,
                                material.mainTexture->repeats ? glm::fract(offset) : offset);
        glUniform4fv(shader.textureTransform, 1, glm::value_ptr(transform));
        glUniform1i(shader.projected, material.projected);
    }

    // May bind the mesh's own vertex buffer for an upload, so the instance buffer is bound after
    // it.
    _cache.Bind(*batch.mesh);
    // OpenGL ES 3.0 cannot start at a given instance, so the inputs are pointed at it.
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint row = 0; row < sizeof(MeshInstance) / sizeof(Vector4); ++row) {
        // If a record had three rows of 16 bytes, row 1 of instance 2 would start at 2 * 48 + 16 =
        // 112.
        const std::size_t offset = batch.firstInstance * sizeof(MeshInstance) + row * sizeof(Vector4);
        SetAttribute<MeshInstance>(GpuCache::FirstFree + row, 4, GL_FLOAT, offset);
        // Advances once per instance instead of once per vertex.
        glVertexAttribDivisor(GpuCache::FirstFree + row, 1);
    }
    glDrawElementsInstanced(batch.mesh->topology == Mesh::Topology::Lines ? GL_LINES : GL_TRIANGLES,
                            static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(batch.instanceCount));
}

} // namespace Engine
