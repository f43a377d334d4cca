#pragma once

#include "engine/ui/controls/Button.h"
#include "game/race/RaceTypes.h"
#include "ui/tweens/Tweens.h"

namespace Tarquen {

/// The hint of the early levels: it lights the button that suits the segment the player has just entered.
/// A button's light is the object of the first colour tween under it.
class Tutorial : public Component {
public:
    Ref<Button> swimmerButton;
    Ref<Button> runnerButton;
    Ref<Button> jumperButton;
    /// A run that starts past this level index has no hint.
    int onLevelDisableTutorial = 2;

    void ResetActiveButton() { _previouseActive = runnerButton; }
    void OnTypeChangePressed(Button& btn);

    void UpdateButtonViews();
    void UpdateButtonView(const Button& button);
    void StopAll();
    void StopIfActive(const Button& button);

private:
    void Start() override;
    void Update() override { UpdateButtonViews(); }

    Ref<Button> _previouseActive;
    LevelSegmentType _previouseSegmentType = LevelSegmentType::Road;
    std::vector<Ref<TweenColor>> _highlighters;

    BOOST_DESCRIBE_CLASS(Tutorial, (Component),
                         (swimmerButton, runnerButton, jumperButton, onLevelDisableTutorial), (), ())
};

} // namespace Tarquen
