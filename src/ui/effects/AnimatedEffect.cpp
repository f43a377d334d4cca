#include "ui/effects/AnimatedEffect.h"

#include "core/time/AwaitExtensions.h"
#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "utils/Collections.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

void AnimatedEffect::Awake() {
    if (autoplay)
        AwaitExtensions::WrapErrors(Play(DefaultFPS));
}

void AnimatedEffect::ShowInd(int ind) {
    if (pic)
        pic->SetSprite(Utils::At(sprites, ind));
    if (picSprite)
        picSprite->sprite = Utils::At(sprites, ind);
    if (shadow)
        shadow->SetSprite(Utils::At(shadows, ind));
    if (shadowSprite)
        shadowSprite->sprite = Utils::At(shadows, ind);
}

Task<> AnimatedEffect::Play(float FPS) {
    const int frames = Utils::CountSafe(sprites);
    const float duration = static_cast<float>(frames) / FPS;
    float elapsed = 0;
    for (bool last = false; !last;) {
        last = elapsed >= duration && !looped;
        ShowInd(std::min(std::max(Utils::TruncateToInt(elapsed * FPS), 0), frames - 1));
        elapsed += Time::deltaTime();
        if (looped)
            elapsed = Math::Repeat(elapsed, duration);
        co_await EndOfFrame();
        if (!alive())
            co_return;
    }
    object().Destroy();
}

Task<> AnimatedEffect::Play(Vector3 worldPos, float FPS) {
    object().SetPosition(worldPos);
    return Play(FPS);
}

Task<> AnimatedEffect::PlayInstance(Vector3 worldPos, SceneObject* parent) const {
    return Instantiate(*this, parent).Play(worldPos, DefaultFPS);
}

} // namespace VantorelTools
