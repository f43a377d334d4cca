#pragma once

#include "engine/async/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "utils/Framework.h"

namespace VantorelTools {

/// Plays sprites frame by frame, in game time, on whichever of its targets are set.
class AnimatedEffect : public Component {
public:
    static constexpr float DefaultFPS = 30;

    Ref<Image> pic;
    Ref<Image> shadow;
    Ref<SpriteRenderer> picSprite;
    Ref<SpriteRenderer> shadowSprite;
    std::vector<SpritePtr> sprites;
    std::vector<SpritePtr> shadows;
    bool autoplay = false;
    /// A looped effect plays until it is destroyed; any other destroys its object at the end.
    bool looped = false;

    /// A frame that a set target lacks is a RangeError.
    void ShowInd(int ind);

    Task<> Play(float FPS);
    Task<> Play(Vector3 worldPos, float FPS);

    /// Plays a copy of this effect.
    Task<> PlayInstance(Vector3 worldPos, SceneObject* parent) const;

private:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(AnimatedEffect, (Component),
                         (pic, shadow, picSprite, shadowSprite, sprites, shadows, autoplay, looped), (), ())
};

} // namespace VantorelTools
