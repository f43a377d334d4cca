#include "game/windows/AppearingText.h"

#include "engine/app/Time.h"
#include "engine/async/Waits.h"

namespace Tarquen {
namespace {

constexpr float StartScale = 5;
constexpr float ScalePerSecond = 5;

} // namespace

void AppearingText::Animate(std::string_view placeText) {
    text->SetText(placeText);
    const Ref<SceneObject> parent = text->object().parent();
    parent->SetActive(true);
    Shrink(parent);
}

Task<> AppearingText::Shrink(Ref<SceneObject> parent) {
    // Scaled time on purpose: the text waits while the game is paused.
    for (float scale = StartScale; scale > 1 && parent;) {
        scale = Math::MoveTowards(scale, 1, ScalePerSecond * Time::deltaTime());
        parent->SetLocalScale(scale);
        co_await EndOfFrame();
    }
}

} // namespace Tarquen
