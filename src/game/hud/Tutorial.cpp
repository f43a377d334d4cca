/*
 * Hints at the right button by switching on the light under it when the player enters a new kind
 * of segment. Each update compares the player's zone with the remembered one and acts on a change
 * alone; a press puts out the light of the pressed button. Start collects the lights first, so
 * that StopAll can darken them before another is lit.
 */
#include "game/hud/Tutorial.h"

#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "utils/scene/SafeSetters.h"

namespace Tarquen {
namespace {

Ref<TweenColor> LightOf(const Button& button) {
    // A light that is out is an inactive object, so the search has to include those.
    return button.object().GetComponentInChildren<TweenColor>(Inactive::Include);
}

} // namespace

void Tutorial::Start() {
    auto& levels = Controller::Require<TarquenLevelsController>();
    // With a limit of 2, a start at index 2 keeps the hint and one at index 3 disables it. The
    // handlers are subscribed either way, which is why OnTypeChangePressed checks enabled().
    if (levels.currLocationInd() > onLevelDisableTutorial)
        SetEnabled(false);
    levels.onPlay().Subscribe(*this, &Tutorial::ResetActiveButton);

    const auto lights = object().GetComponentsInChildren<TweenColor>(Inactive::Include);
    _highlighters.assign(lights.begin(), lights.end());
    for (const Ref<Button>& button : {swimmerButton, runnerButton, jumperButton})
        button->onClick().Subscribe(*this, [this, button] { OnTypeChangePressed(*button); });
    ResetActiveButton();
}

void Tutorial::OnTypeChangePressed(Button& btn) {
    if (!enabled() || _previouseActive == &btn)
        return;
    _previouseActive = btn;
    StopIfActive(btn);
    UpdateButtonViews();
}

void Tutorial::UpdateButtonViews() {
    const LevelSegmentType zone = Controller::Require<PlayerInLevelController>().GetZoneType();
    // The new zone is stored while the old one is compared, so a run of equal segments triggers
    // one change. The stored zone begins as Road, so an opening road lights nothing.
    if (std::exchange(_previouseSegmentType, zone) == zone)
        return;
    switch (zone) {
    case LevelSegmentType::Water:
        return UpdateButtonView(*swimmerButton);
    case LevelSegmentType::Wall:
        return UpdateButtonView(*jumperButton);
    case LevelSegmentType::Road:
        return UpdateButtonView(*runnerButton);
    case LevelSegmentType::Finish:
        return;
    }
}

void Tutorial::UpdateButtonView(const Button& button) {
    StopAll();
    // The button of the current type cannot be pressed, and a player who already has the right
    // type needs no hint.
    if (button.interactable())
        Utils::SetActiveSafe(LightOf(button), true);
}

void Tutorial::StopAll() {
    for (const Ref<TweenColor>& light : _highlighters)
        Utils::SetActiveSafe(light, false);
}

void Tutorial::StopIfActive(const Button& button) {
    Utils::SetActiveSafe(LightOf(button), false);
}

} // namespace Tarquen
