/*
 * Polls the level's state on each update and has the display shown only while a level is being
 * played and the skins window is not open.
 */
#include "ECSGame/levels/CoreGameView.h"

#include "ECSGame/levels/LevelBasedView.h"
#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/skins/views/SkinsWindow.h"
#include "ui/windows/Windows.h"

namespace VantorelTools {

bool CoreGameView::isPlaying() const {
    return Controller::Require<WinnableLocationsController>().isPlaying();
}

void CoreGameView::Update() {
    const Ref<SkinsWindow> skins = Windows::Get<SkinsWindow>({}, true);
    const bool target = isPlaying() && !(skins && skins->shown());
    // Acts only on a change, so OnCoreGameShown clears the level label once per appearance and not
    // in every frame.
    if (target != shown())
        SetShown(target);
}

void CoreGameView::SetShown(bool shown) {
    shownParent->SetActive(shown);
    if (shown)
        OnCoreGameShown();
}

void CoreGameView::OnCoreGameShown() {
    LevelBasedView::SetLevelText("");
}

} // namespace VantorelTools
