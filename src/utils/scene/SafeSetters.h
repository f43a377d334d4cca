#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "utils/Framework.h"

#include <fmt/format.h>

/// For the parts that a template may leave out: each of these passes over an unset or destroyed target.
namespace VantorelTools::Utils {

inline void SetActiveSafe(const Ref<SceneObject>& go, bool val) {
    if (go)
        go->SetActive(val);
}

template <std::derived_from<Component> T>
void SetActiveSafe(const Ref<T>& c, bool val) {
    if (c)
        c->object().SetActive(val);
}

inline void SetTextSafe(const Ref<Text>& text, std::string_view str) {
    if (text)
        text->SetText(str);
}

inline void SetSpriteSafe(const Ref<Image>& pic, const SpritePtr& sprite) {
    if (pic)
        pic->SetSprite(sprite);
}

template <class T>
void Safe(const Ref<T>& component, const std::type_identity_t<std::function<void(T&)>>& action) {
    if (component && action)
        action(*component);
}

inline void ShowProgressbar(int curr, int max, const Ref<Text>& label, const Ref<Image>& progressFill) {
    SetTextSafe(label, fmt::format("{0}/{1}", curr, max));
    if (progressFill)
        progressFill->SetFillAmount(static_cast<float>(curr) / static_cast<float>(max));
}

} // namespace VantorelTools::Utils
