/*
 * Turns the state of one racer into what is seen on the track. UpdateView reads the racer from its
 * entity and passes it on to the material, clip, position and highlight steps. Several steps
 * remember what they last applied and act only on a change, so Assign must clear that memory
 * before the view shows another racer.
 */
#include "game/views/PlayerInLevelView.h"

#include "engine/base/Log.h"
#include "game/TarquenSystems.h"
#include "game/config/TarquenMoneySkinsViewConfig.h"
#include "game/race/PlayerInLevelController.h"
#include "game/race/TarquenLevelsController.h"
#include "game/views/PlayerHighlight.h"

namespace Tarquen {

namespace {

constexpr float LaneSpacing = 2;
constexpr Color RivalGrey{0.68f, 0.68f, 0.68f};

/// A damaged preference is reported once and put right, or it would fail every frame.
PlayerHighlightType ChosenHighlight() {
    try {
        return playerHighlight.value();
    } catch (const FormatError& error) {
        Log::Exception(error);
        playerHighlight.SetValue(playerHighlight.defaultValue);
        return playerHighlight.defaultValue;
    }
}

} // namespace

void PlayerInLevelView::Assign(int racerInd) {
    ind = racerInd;
    // With the old material kept, a grey rival's view reused for the player in the same skin would
    // stay grey.
    _currentMat = nullptr;
    _prevClip.clear();
    _lastType = PlayerType::Runner;
}

void PlayerInLevelView::UpdateView(Entity e) {
    const auto racer = ECSUtils::Get<PlayerInLevel>(e);
    const bool isPlayer = ind == 0;
    // The player's skin comes from the skin controller, so a newly activated one shows at the next
    // update.
    const int skinInd =
        isPlayer ? Controller::Require<TarquenMoneySkinController>().activeSkinInd() : racer.skinInd;
    UpdateSkinMaterial(racer.type, skinInd, isPlayer);

    const LevelSegmentType zone = Controller::Require<PlayerInLevelController>().GetZoneType(racer.x);
    ZoneTypeProcessing(zone, racer.type);
    const float height = zone == LevelSegmentType::Water ? swimHeight : 0;
    // Lanes are spread along z: racer 2 runs at z = 4.
    object().SetPosition({racer.x, height, LaneSpacing * static_cast<float>(racer.ind)});

    if (isPlayer)
        ShowTypeChange(racer.type);
    UpdateHighlight(isPlayer);
}

void PlayerInLevelView::UpdateSkinMaterial(PlayerType type, int skinInd, bool isPlayer) {
    const auto source = TarquenMoneySkinsViewConfig::instance()->GetSkin(skinInd).GetMaterial(type);
    // A skin without a material for this type leaves the last look in place, and an unchanged
    // source is not copied again.
    if (!source || std::exchange(_currentMat, source) == source)
        return;
    *_copy = *source;
    // The grey goes on this view's copy, since the source material belongs to the skin.
    if (!isPlayer)
        _copy->color = RivalGrey;
    meshRenderer->sharedMaterial = _copy;
}

void PlayerInLevelView::ZoneTypeProcessing(LevelSegmentType zone, PlayerType type) {
    // Outside play the racer idles, whatever zone it stands in.
    if (!PlayerInLevelController::levelsController().isPlaying())
        return PlayAnimation("idle");
    switch (zone) {
    case LevelSegmentType::Road:
        return RoadProcessing(type);
    case LevelSegmentType::Wall:
        return WallProcessing(type);
    case LevelSegmentType::Water:
        return WaterProcessing(type);
    case LevelSegmentType::Finish:
        return FinishProcessing();
    }
}

void PlayerInLevelView::RoadProcessing(PlayerType type) {
    if (type == PlayerType::Runner)
        PlayAnimation("run_pro");
    else
        PlayAnimation(type == PlayerType::Jumper ? "run_spear" : "run_noob");
}

void PlayerInLevelView::WallProcessing(PlayerType type) {
    PlayAnimation(type == PlayerType::Jumper ? "jump" : "idle");
}

void PlayerInLevelView::WaterProcessing(PlayerType type) {
    PlayAnimation(type == PlayerType::Swimmer ? "swim_pro" : "swim_noob");
}

void PlayerInLevelView::FinishProcessing() {
    PlayAnimation("idle");
}

void PlayerInLevelView::PlayAnimation(std::string_view trigger) {
    // UpdateView asks for a clip at each call, but the trigger is set only when the name changes.
    if (trigger == _prevClip)
        return;
    _prevClip = trigger;
    _animator->SetTrigger(trigger);
}

void PlayerInLevelView::ShowTypeChange(PlayerType type) {
    // The type is remembered even without particles. As Assign starts from Runner, a player first
    // seen as another type gets a burst at once.
    if (std::exchange(_lastType, type) == type || !changeParticles)
        return;
    changeParticles->Stop();
    changeParticles->Play();
}

void PlayerInLevelView::UpdateHighlight(bool isPlayer) {
    using enum PlayerHighlightType;
    // An empty optional equals no kind, so a rival has all its marks switched off.
    const auto chosen = isPlayer ? std::optional(ChosenHighlight()) : std::nullopt;
    const auto show = [&](const Ref<SceneObject>& mark, PlayerHighlightType kind) {
        if (mark)
            mark->SetActive(chosen == All || chosen == kind);
    };
    show(highlightParticles, Particles);
    show(highlightText, Text);
    show(highlightUnderAura, UnderAura);
}

} // namespace Tarquen
