#include "game/views/PlayersInLevelView.h"

#include "game/cameras/CameraSwitch.h"

namespace Tarquen {

void PlayersInLevelView::OnCreateView(Entity newEntity, PlayerInLevelView& newView) {
    // Before the base shows the racer for the first time, as the index decides its colour.
    newView.Assign(ECSUtils::Get<PlayerInLevel>(newEntity).ind);
    Base::OnCreateView(newEntity, newView);
    if (const Ref<CameraSwitch>& cameras = CameraSwitch::instance(); cameras && newView.ind == 0)
        cameras->SetFolowers(newView.object());
}

} // namespace Tarquen
