#pragma once

#include "core/scene/BehaviourHasInstance.h"
#include "engine/ui/controls/Button.h"
#include "game/race/RaceTypes.h"

namespace Tarquen {

/// The buttons that switch the player's type. The current type's is larger, cannot be pressed, and shows
/// its first child.
class PlayerUIView : public BehaviourHasInstance<PlayerUIView> {
public:
    /// How much larger the current type's button is; its tray leaves room for that.
    static constexpr float CurrentTypeScale = 1.3f;

    Ref<Button> swimmerButton;
    Ref<Button> runnerButton;
    Ref<Button> jumperButton;

    void OnTypeChangePressed(PlayerType type);
    void UpdateButtonViews();

private:
    void Awake() override;
    void Update() override { UpdateButtonViews(); }

    std::array<std::pair<Button&, PlayerType>, 3> buttons() const;

    BOOST_DESCRIBE_CLASS(PlayerUIView, (BehaviourHasInstance<PlayerUIView>),
                         (swimmerButton, runnerButton, jumperButton), (), ())
};

} // namespace Tarquen
