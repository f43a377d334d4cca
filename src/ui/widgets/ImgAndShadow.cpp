/*
 * Puts a pair of sprites on the interface images, the world renderers or both; in either place the
 * shadow is touched only when the picture's own reference is set.
 */
#include "ui/widgets/ImgAndShadow.h"

#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void ImgAndShadow::Show(const SpriteAndShadow& sprites, bool setNativeSize) const {
    if (pic) {
        pic->SetSprite(sprites.pic);
        Utils::SetSpriteSafe(shadow, sprites.shadow);
        if (setNativeSize) {
            pic->SetNativeSize();
            Utils::Safe(shadow, &Image::SetNativeSize);
        }
    }
    if (picRenderer) {
        picRenderer->sprite = sprites.pic;
        if (shadowRenderer)
            shadowRenderer->sprite = sprites.shadow;
    }
}

} // namespace VantorelTools
