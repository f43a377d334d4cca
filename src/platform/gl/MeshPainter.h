/*
 * Holds two variants of the mesh shader and one instance buffer that is refilled for each camera
 * pass. The public Draw walks the batches, and the private one draws a single batch with the
 * variant chosen for it.
 */
#pragma once

#include "engine/render/CameraPass.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GpuCache.h"

namespace Engine {

/// Draws what a camera sees.
class MeshPainter {
public:
    MeshPainter(IFiles& files, GpuCache& cache);

    void Draw(const CameraPass& pass);

private:
    /// The mesh shader, compiled with or without a texture.
    struct Shader {
        Shader(const ShaderSource& source, const std::string& defines) : program(source, defines) {}

        // Must stay above the locations, whose initializers query it in declaration order. A
        // uniform that a variant lacks gets -1, which OpenGL ignores when it is set.
        GlProgram program;
        GLint viewProjection = program.Uniform("viewProjection");
        GLint eye = program.Uniform("eye");
        GLint towardsLight = program.Uniform("towardsLight");
        GLint lightColor = program.Uniform("lightColor");
        GLint fogColor = program.Uniform("fogColor");
        GLint fogRange = program.Uniform("fogRange");
        GLint curvature = program.Uniform("curvature");
        GLint lit = program.Uniform("lit");
        GLint sky = program.Uniform("sky");
        GLint skinned = program.Uniform("skinned");
        GLint bones = program.Uniform("bones");
        GLint projected = program.Uniform("projected");
        GLint textureTransform = program.Uniform("textureTransform");

        void SetCamera(const CameraPass& pass) const;
    };

    void Draw(const CameraPass& pass, const MeshBatch& batch, const Shader& shader);

    // Not owned, so the cache must outlive the painter.
    GpuCache& _cache;
    // Declared before both variants because they compile from it.
    ShaderSource _source;
    Shader _plain{_source, ""};
    Shader _textured{_source, "#define TEXTURED\n"};
    GlBuffer _instances;
};

} // namespace Engine
