#pragma once

#include "ECSGame/levels/end/EndLevelWindow.h"
#include "ECSGame/levels/end/GainedRewardView.h"
#include "ECSGame/levels/end/StarView.h"
#include "ads/WatchAdButtonView.h"

namespace VantorelTools {

/// Lights the stars, offers to multiply the reward for an advertisement, pays it once and moves on to the
/// next level. Its waits are in game time.
class WinLevelWindow : public EndLevelWindow {
public:
    static constexpr int MaxStarsCount = 3;

    /// These three may be unset.
    Ref<Button> nextLevelButton;
    Ref<WatchAdButtonView> xAdRewardForButton;
    Ref<Text> xAdRewardTitle;
    std::string xAdRewardText = "Get x{0}";

    Ref<GainedRewardView> rewardView;
    /// Searched for the stars unless `stars` lists them.
    Ref<SceneObject> starsParent;
    std::vector<Ref<StarView>> stars;

    /// In real seconds.
    float showingDelay = 0.5f;
    float starsAppearanceDelay = 0.2f;

    static void Show();
    static bool moneySoakIsPlaying();

    /// Drawn anew at each showing.
    int xRewardForAd() const { return _xRewardForAd; }

    std::string shownText() const override;
    virtual void OnXRewardAdWatched();
    virtual void NextPressed();

protected:
    void Awake() override;
    void OnEnable() override;
    virtual Task<> ShowingReward();

private:
    void ResetStars();
    void OfferAd();
    Task<> LightingStars();

    /// True once for each win, after which the buttons are gone.
    bool ClaimReward();
    Task<> PayingForAd();
    /// Moves on to the next level after the coins, once the win's payment has been made in full.
    Task<> ShowNextWindow();

    int _xRewardForAd = 2;
    bool _rewardClaimed = false;

    BOOST_DESCRIBE_CLASS(WinLevelWindow, (EndLevelWindow),
                         (nextLevelButton, xAdRewardForButton, xAdRewardText, xAdRewardTitle, rewardView,
                          starsParent, showingDelay, starsAppearanceDelay, stars),
                         (), ())
};

} // namespace VantorelTools
