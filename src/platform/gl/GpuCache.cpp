/*
 * Keeps one graphics-card copy for each mesh and texture, looked up by the original's address.
 * Bind creates the entry, fills it if its version or original is out of date, and leaves it bound
 * for the next draw. FreeOrphans erases entries whose originals have gone.
 */
#include "platform/gl/GpuCache.h"

namespace Engine {

void GpuCache::Bind(const Mesh& mesh) {
    MeshCopy& copy = _meshes[&mesh];
    // Bound before the uploads, since the vertex array records the index buffer and the inputs.
    glBindVertexArray(copy.layout);
    // An expired original means that a new mesh has taken the address of an old one.
    if (copy.version == mesh.version && !copy.original.expired())
        return;
    // The mesh must be owned by a shared_ptr. Otherwise this pointer is expired at once and every
    // Bind uploads again.
    copy.original = mesh.weak_from_this();
    copy.version = mesh.version;

    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.vertices, GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.indices, GL_STATIC_DRAW);
    SetAttribute<MeshVertex>(Position, 3, GL_FLOAT, offsetof(MeshVertex, position));
    SetAttribute<MeshVertex>(Normal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    SetAttribute<MeshVertex>(Uv, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    SetAttribute<MeshVertex>(VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    // Reads three consecutive bytes from `bone` on. They arrive divided by 255, so a byte of 2
    // reaches the shader as 2/255.
    SetAttribute<MeshVertex>(BoneTintGlow, 3, GL_UNSIGNED_BYTE, offsetof(MeshVertex, bone));
}

void GpuCache::Bind(const std::shared_ptr<const Texture>& texture) {
    TextureCopy& copy = _textures[texture.get()];
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    if (copy.version == texture->version && !copy.original.expired())
        return;
    copy.original = texture;
    copy.version = texture->version;

    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->size.x, texture->size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture->pixels.data());
    // The default filter wants mipmaps, and only level 0 is uploaded.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, texture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void GpuCache::FreeOrphans() {
    const auto orphaned = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, orphaned);
    std::erase_if(_textures, orphaned);
}

} // namespace Engine
