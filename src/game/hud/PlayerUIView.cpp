/*
 * Passes presses on the type buttons to the race controller and draws the buttons from the type
 * that the controller reports. The view keeps no type of its own, so a change made elsewhere shows
 * at the next update. Both the subscription and the drawing go through buttons(), which pairs each
 * button with its type.
 */
#include "game/hud/PlayerUIView.h"

#include "game/race/PlayerInLevelController.h"
#include "utils/Collections.h"

namespace Tarquen {

void PlayerUIView::OnTypeChangePressed(PlayerType type) {
    // Index 0 is the player's racer.
    Controller::Require<PlayerInLevelController>().OnTypeChangePressed(type, 0);
    UpdateButtonViews();
}

void PlayerUIView::UpdateButtonViews() {
    const PlayerType currentType = Controller::Require<PlayerInLevelController>().player().type;
    for (const auto& [button, type] : buttons()) {
        const bool current = type == currentType;
        const auto children = button.object().children();
        button.SetInteractable(!current);
        Utils::At(children, 0)->SetActive(current);
        button.object().SetLocalScale(current ? CurrentTypeScale : 1);
    }
}

void PlayerUIView::Awake() {
    BehaviourHasInstance::Awake();
    // The type is captured by value because the handler outlives the array that buttons() returns.
    for (const auto& [button, type] : buttons())
        button.onClick().Subscribe(*this, [this, type = type] { OnTypeChangePressed(type); });
}

std::array<std::pair<Button&, PlayerType>, 3> PlayerUIView::buttons() const {
    return {{{*swimmerButton, PlayerType::Swimmer},
             {*jumperButton, PlayerType::Jumper},
             {*runnerButton, PlayerType::Runner}}};
}

} // namespace Tarquen
