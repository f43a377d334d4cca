#pragma once

#include "ECSGame/views/ItemsView.h"
#include "game/views/PlayerInLevelView.h"

namespace Tarquen {

/// Keeps a view for every racer, and points the cameras at the player's.
class PlayersInLevelView : public ItemsView<PlayerInLevel, PlayerInLevelView, PlayersInLevelView> {
    using Base = ItemsView<PlayerInLevel, PlayerInLevelView, PlayersInLevelView>;

protected:
    void UpdateView(Entity e, PlayerInLevelView& view) override { view.UpdateView(e); }
    void OnCreateView(Entity newEntity, PlayerInLevelView& newView) override;

    BOOST_DESCRIBE_CLASS(PlayersInLevelView, (Base), (), (), ())
};

} // namespace Tarquen
