/*
 * Turns a skin index into the icon or material to draw. The icon getters store nothing: on each
 * call they ask a controller for the current index, the skin controller for the player and the
 * race controller for the other two, and look it up through GetSkin.
 */
#include "game/config/TarquenMoneySkinsViewConfig.h"

#include "game/TarquenSystems.h"
#include "game/race/PlayerInLevelController.h"
#include "utils/Collections.h"

namespace Tarquen {

std::shared_ptr<Material> TarquenMoneySkinViewConfig::GetMaterial(PlayerType playerType) const {
    switch (playerType) {
    case PlayerType::Runner:
        return runnerMaterial;
    case PlayerType::Jumper:
        return jumperMaterial;
    case PlayerType::Swimmer:
        return swimmerMaterial;
    }
    return nullptr;
}

const TarquenMoneySkinViewConfig& TarquenMoneySkinsViewConfig::GetSkin(int skinInd) const {
    // Index 7 in a list of four gives skin 0, so the list needs at least one entry.
    return Utils::At(skins, Utils::IndIsValid(skins, skinInd) ? skinInd : 0);
}

const SpritePtr& TarquenMoneySkinsViewConfig::playerIcon() const {
    return GetSkin(Controller::Require<TarquenMoneySkinController>().activeSkinInd()).ico;
}

const SpritePtr& TarquenMoneySkinsViewConfig::npc1Icon() const {
    return GetSkin(Controller::Require<PlayerInLevelController>().npc1().skinInd).ico;
}

const SpritePtr& TarquenMoneySkinsViewConfig::npc2Icon() const {
    return GetSkin(Controller::Require<PlayerInLevelController>().npc2().skinInd).ico;
}

} // namespace Tarquen
