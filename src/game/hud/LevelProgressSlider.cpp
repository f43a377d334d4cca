/*
 * Shows the race as three bars that follow the racers' positions. Each update reads the racers
 * from the race controller, moves every bar part of the way to its racer, then sets the icons
 * again, so a changed skin shows up without any event.
 */
#include "game/hud/LevelProgressSlider.h"

#include "engine/app/Time.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "game/race/PlayerInLevelController.h"
#include "game/views/TarquenLevelsView.h"

namespace Tarquen {
namespace {

/// The share of its way that a bar glides in a second, at the start.
constexpr float GlideRate = 9;

void Glide(Slider& slider, const PlayerInLevel& racer, float length) {
    slider.SetMaxValue(length);
    // The target stays between 0 and the length: with a length of 100, a racer at 105 counts as
    // 100.
    const float target = std::min(std::max(racer.x, 0.0f), length);
    // At 0.02 s a frame the step is 0.18 of the remaining gap, so the bar slows as it closes in.
    slider.SetValue(Math::Lerp(slider.value(), target, GlideRate * Time::deltaTime()));
}

} // namespace

void LevelProgressSlider::Update() {
    const auto& level = TarquenLevelsView::instance()->shownLocationView();
    if (!level)
        return;
    const auto& racers = Controller::Require<PlayerInLevelController>();
    Glide(*playerSlider, racers.player(), level->finishPos);
    Glide(*npc1Slider, racers.npc1(), level->finishPos);
    Glide(*npc2Slider, racers.npc2(), level->finishPos);

    const TarquenMoneySkinsViewConfig& skins = *TarquenMoneySkinsViewConfig::instance();
    playerImage->SetSprite(skins.playerIcon());
    npc1Image->SetSprite(skins.npc1Icon());
    npc2Image->SetSprite(skins.npc2Icon());
}

} // namespace Tarquen
