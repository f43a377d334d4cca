#include "ECSGame/levels/CoreGameView.h"

#include "ECSGame/levels/LevelBasedView.h"
#include "ECSGame/levels/WinnableLocationsController.h"

namespace VantorelTools {

bool CoreGameView::isPlaying() const {
    return Controller::Require<WinnableLocationsController>().isPlaying();
}

void CoreGameView::Update() {
    // TODO: and the SkinsWindow, if the registry has one, is not shown.
    const bool target = isPlaying();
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
