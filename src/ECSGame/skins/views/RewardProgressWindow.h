#pragma once

#include "ECSGame/levels/end/EndLevelWindow.h"
#include "ECSGame/skins/ProgressSkinController.h"
#include "ads/WatchAdButtonView.h"
#include "engine/ui/Image.h"

namespace VantorelTools {

/// Ends a won level with progress towards the next progress skin, and offers more for an advertisement.
/// Each of the references may be unset.
class RewardProgressWindow : public EndLevelWindow {
public:
    enum class AdType { forWin, forAd };

    Ref<Button> nextLevelButton;
    Ref<WatchAdButtonView> multiplyRewardButton;
    Ref<WatchAdButtonView> restartLevelButton;
    Ref<Image> skinIco;
    Ref<Image> skinIcoFilled;
    Ref<Text> progressText;

    static void Show() { Window::Show<RewardProgressWindow>(); }
    static ProgressSkinController& controller() { return Controller::Require<ProgressSkinController>(); }

    std::string shownText() const override;

    /// Gives the progress and lets the picture fill up; at 100 percent the unlock window opens.
    Task<> GivingRewardAnimated(AdType type);
    void UpdateFillValue(float value);

    void OnMultiplyRewardPressed();
    void OnNextLevelPressed() { GoToNextLevel(); }
    void GoToNextLevel() { LeaveForNextLevel(*this); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Task<> Rewarding();

    bool _showingAnim = false;

    BOOST_DESCRIBE_CLASS(RewardProgressWindow, (EndLevelWindow),
                         (nextLevelButton, multiplyRewardButton, restartLevelButton, skinIco, skinIcoFilled,
                          progressText),
                         (), ())
};

} // namespace VantorelTools
