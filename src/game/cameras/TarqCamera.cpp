/*
 * Searches the racer views for the one whose `ind` is 0, reading its position afresh on each call.
 */
#include "game/cameras/TarqCamera.h"

#include "game/views/PlayersInLevelView.h"

namespace Tarquen {

Vector3 TarqCamera::player() {
    if (const Ref<PlayersInLevelView>& racers = PlayersInLevelView::instance()) {
        for (const Ref<PlayerInLevelView>& view : racers->views()) {
            if (view->ind == 0)
                return view->object().position();
        }
    }
    return {};
}

} // namespace Tarquen
