#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "platform/gl/GlObjects.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Engine {

/// The graphics card's copies of meshes and textures: made on first use, renewed when the original's
/// version changes and freed after it has gone.
class GpuCache {
public:
    /// The shader inputs that a bound mesh feeds; those from `FirstFree` on are the caller's.
    enum Attribute : GLuint { Position, Normal, Uv, VertexColor, BoneTintGlow, FirstFree };

    void Bind(const Mesh& mesh);
    void Bind(const std::shared_ptr<const Texture>& texture);

    void FreeOrphans();

private:
    struct Copy {
        std::weak_ptr<const void> original;
        std::optional<unsigned> version;
    };
    struct MeshCopy : Copy {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };
    struct TextureCopy : Copy {
        GlTexture texture;
    };

    std::unordered_map<const Mesh*, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
};

} // namespace Engine
