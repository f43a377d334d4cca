#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "utils/Framework.h"

namespace VantorelTools {

struct SpriteAndShadow {
    SpritePtr pic;
    SpritePtr shadow;
};
BOOST_DESCRIBE_STRUCT(SpriteAndShadow, (), (pic, shadow))

/// Where a picture and its shadow are shown: in the interface, in the world, or both.
struct ImgAndShadow {
    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picRenderer;
    Ref<SpriteRenderer> shadowRenderer;

    void Show(const SpriteAndShadow& sprites, bool setNativeSize) const;
};
BOOST_DESCRIBE_STRUCT(ImgAndShadow, (), (pic, shadow, picRenderer, shadowRenderer))

} // namespace VantorelTools
