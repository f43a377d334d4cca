/*
 * Connects the shell's items to the game: world reset, saves, time speed, locations and money. The
 * button handlers are mostly static functions that look up their controller when pressed, so other
 * pages can call them too. The locations item also builds its buttons at setup and keeps the
 * current one disabled.
 */
#include "debug_tools/items/ShellItems.h"

#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ECSGame/money/PlayerMoneyController.h"
#include "core/build/BuildMode.h"
#include "core/time/DebugSettings.h"
#include "debug_tools/items/PlayPauseView.h"
#include "ui/windows/Windows.h"
#include "utils/math/Numbers.h"
#include "utils/scene/ViewRecyclers.h"

namespace VantorelTools {

void GameRootDebugView::AwakePlaying() {
    OnClick(*this, resetButton, OnResetPressed);
    OnClick(*this, emailSaveButton, OnEmailSavePressed);
}

void GameRootDebugView::OnResetPressed() {
    // Windows close first, so none stays open over a world that is being reset.
    Windows::CloseAll();
    GameRoot::instance()->ResetWorld();
}

void GameRootDebugView::OnEmailSavePressed() {
    Serialization::SendSaveToDeveloper("from debug panel");
}

void GameTimeDebugView::AwakePlaying() {
    const std::pair<Ref<Button>, float> speeds[] = {{xDot25, 0.25f}, {xDot50, 0.5f}, {x1, 1},
                                                    {x2, 2},         {x4, 4},        {x8, 8}};
    // bind_front copies the speed into the handler, so nothing refers to the local array once this
    // method ends.
    for (const auto& [button, speed] : speeds)
        OnClick(*this, button, std::bind_front(SetTime, speed));

    disabledByReleaseParent->SetActive(false);
    showPause->SetIsOn(PlayPauseView::shouldBeShown());
    showPause->SetInteractable(!BuildMode::release());
    // Subscribed after SetIsOn, so the initial state cannot be stored as the user's choice. In a
    // release build that state is false even if the stored preference is true.
    showPause->onValueChanged().Subscribe(PlayPauseView::SetShownInDebug);
}

void GameTimeDebugView::SetTime(float speed) {
    DebugSettings::instance().SetTimeSpeed(speed);
}

void LocationsDebugView::AwakePlaying() {
    // The template is itself the first button, so three locations need it and two copies.
    _buttons = {buttonPrefab};
    const auto setUp = [this](int ind, Button& button) {
        Ref(button.object().GetComponentInChildren<Text>())->SetText(fmt::format("go to location {0}", ind));
        // `ind` is captured by value, which gives each button its own location.
        OnClick(*this, button, [this, ind] {
            controller().DebugChangeLocation(ind);
            UpdateView();
        });
    };
    Utils::UpdatePrefabsList(_buttons, Utils::GetIndsList(controller().locationsCount()), *buttonPrefab,
                             setUp);
    OnClick(*this, nextLocationButton, OnNextLocationPressed);
}

void LocationsDebugView::OnNextLocationPressed() {
    LocationsController& locations = controller();
    // Adding 1.0 makes the sum a double, so the addition cannot overflow an int: 2147483647 gives
    // 2147483648.0. The index is not limited to the number of buttons.
    locations.DebugChangeLocation(Utils::TruncateToInt(locations.currLocationInd() + 1.0));
}

void LocationsDebugView::OnEnablePlaying() {
    ECSModuleDebugPanel::OnEnablePlaying();
    UpdateView();
}

void LocationsDebugView::UpdateView() {
    const int current = controller().currLocationInd();
    // Disables the button of the current location. With three buttons and current location 5 none
    // matches, and all stay enabled.
    Utils::ForEachWithInd(
        _buttons, [&](const Ref<Button>& button, int ind) { button->SetInteractable(ind != current); });
}

void PlayerMoneyDebugView::AwakePlaying() {
    OnClick(*this, x10, OnX10Pressed);
    OnClick(*this, div10, OnDiv10Pressed);
}

void PlayerMoneyDebugView::OnX10Pressed() {
    Controller::Require<PlayerMoneyController>().DebugMultiply(10);
}

void PlayerMoneyDebugView::OnDiv10Pressed() {
    // 0.1 has no exact binary form, so x10 followed by this need not restore exactly the same
    // amount.
    Controller::Require<PlayerMoneyController>().DebugMultiply(0.1);
}

} // namespace VantorelTools
