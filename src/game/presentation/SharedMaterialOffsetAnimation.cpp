/*
 * Sets the texture offset of a shared material from the elapsed time, and throws if there is no
 * material.
 */
#include "game/presentation/SharedMaterialOffsetAnimation.h"

#include "engine/app/Time.h"
#include "engine/base/Errors.h"

namespace Tarquen {

void SharedMaterialOffsetAnimation::Update() {
    // Floats near this size are about 0.008 apart, so counting much further would make the scroll
    // uneven.
    constexpr float StartOverAt = 100'000;
    elapsed += Time::deltaTime();
    if (elapsed >= StartOverAt)
        elapsed = 0;
    textureOffset() = elapsed * speed;
}

Vector2& SharedMaterialOffsetAnimation::textureOffset() const {
    if (!material)
        throw NullError("a texture animation has no material");
    return material->mainTextureOffset;
}

} // namespace Tarquen
