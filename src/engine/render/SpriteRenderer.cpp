/*
 * Draws a sprite as a shared unit square, stretched to the sprite's size in world units. Both the
 * bounds and the drawing start from the same placement, so the box fits what is shown. The
 * material is rasterised when a sprite is first asked for, and then kept.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Errors.h"
#include "engine/base/Static.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshQueue.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <map>

namespace Engine {

const std::shared_ptr<const Mesh>& UnitQuad() {
    static Static<std::shared_ptr<const Mesh>> quad([] {
        return MeshBuilder().Picture({{-0.5f, -0.5f}, {0.5f, 0.5f}}, {{0, 1}, {1, 0}}).Build();
    });
    return *quad;
}

const std::shared_ptr<Material>& MaterialOf(const SpritePtr& sprite) {
    static Static<std::map<SpritePtr, std::shared_ptr<Material>>> materials;
    if (!sprite)
        throw NullError("a material is asked for without a sprite");
    // This enters a null pointer for a new sprite. If making the material throws, the null stays
    // and the next call tries again.
    std::shared_ptr<Material>& material = (*materials)[sprite];
    if (!material) {
        const int width = static_cast<int>(std::ceil(sprite->size().x));
        material = std::make_shared<Material>(
            Material{.name = sprite->name,
                     .lit = false,
                     .transparent = true,
                     .mainTexture = std::make_shared<Texture>(sprite->Rasterise(width))});
    }
    return material;
}

Bounds SpriteRenderer::bounds() const {
    const Bounds box = Transformed(UnitQuad()->bounds, placement());
    // Half the diagonal reaches every corner, however the picture turns: a flat box of 3 by 4 gets
    // 2.5 each way.
    const float reach = glm::length(box.size()) / 2;
    return facesCamera ? Bounds{box.center() - reach, box.center() + reach} : box;
}

void SpriteRenderer::Submit(MeshQueue& queue) {
    if (!sprite || MaterialOf(sprite)->mainTexture->pixels.empty())
        return;
    Matrix4 matrix = placement();
    if (facesCamera) {
        const Matrix4 facing = glm::mat4_cast(queue.cameraRotation());
        // Takes the camera's axes but keeps each column's length, which holds the object's scale
        // and the sprite's size. The translation is untouched.
        for (int axis = 0; axis < 3; ++axis)
            matrix[axis] = facing[axis] * glm::length(matrix[axis]);
    }
    queue.Add(*UnitQuad(), *MaterialOf(sprite), matrix, color);
}

Matrix4 SpriteRenderer::placement() const {
    // At 100 pixels per unit, 250 pixels become 2.5 units. Without a sprite the box shrinks to a
    // point, which the index skips.
    const Vector2 size = sprite ? sprite->size() / pixelsPerUnit : Vector2();
    return glm::scale(object().localToWorld(), Vector3(size, 1));
}

} // namespace Engine
