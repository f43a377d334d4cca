#pragma once

#include "ECSGame/levels/end/EndLevelWindow.h"
#include "ads/WatchAdButtonView.h"

namespace VantorelTools {

/// Offers to start the level again or, for an advertisement, to go on with it.
class LoseLevelWindow : public EndLevelWindow {
public:
    /// Either may be unset.
    Ref<WatchAdButtonView> continueForAdButton;
    Ref<Button> restartLevelButton;
    /// In real seconds.
    float showingDelay = 0.5f;

    static void Show();

    std::string shownText() const override;
    virtual void OnContinueAdWatched();

protected:
    void Awake() override;
    void OnEnable() override;

    BOOST_DESCRIBE_CLASS(LoseLevelWindow, (EndLevelWindow),
                         (continueForAdButton, restartLevelButton, showingDelay), (), ())
};

} // namespace VantorelTools
