#include "ui/effects/FadeText.h"

#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "ui/layout/UIUtils.h"

namespace VantorelTools {

Task<> FadeText::PlayInstance(std::string text, Vector3 worldCoo, SceneObject* parent) {
    object().SetActive(false);
    const Ref<FadeText> copy = Instantiate(*this, parent);
    copy->label->SetText(text);
    copy->object().SetPosition(worldCoo);
    copy->object().SetActive(true);

    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        const float progress = elapsed / duration;
        UIUtils::SetAlpha(*copy->label, 1 - progress);
        copy->object().SetPosition(worldCoo + move * progress);
        co_await EndOfFrame();
        if (!copy)
            co_return;
    }
    copy->object().Destroy();
}

} // namespace VantorelTools
