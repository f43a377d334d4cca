/*
 * Exercises the advertisement manager and the views built on it, with simulated videos that are
 * windows with buttons. A test asks for a video, lets time pass in steps and ends the video by a
 * button. It then looks at what was reported, whether the game is paused and when the next video
 * can be had.
 */
#include "ads/AdsTest.h"
#include "ads/X1X3EarningView.h"
#include "core/time/GameTime.h"
#include "game/services/AdButtonBlocker.h"
#include "game/services/TarquenWatchAdButtonView.h"
#include "scenes/kit/Controls.h"

using namespace Testing;
using testing::ElementsAre;

namespace {

struct SimulatedAds : AdsTest {
    SimulatedAds() {
        StartIn(BuildModeType::Develop);
        // A video can be had only after the simulated network delay, which 0.6 s outlasts.
        Step(0.6s);
    }

    /// Waits for the fake video, ends it by that button and waits until the next can be had.
    void EndVideoBy(const std::string& button) {
        Step(1s);
        Tap(button);
        Step(0.6s);
    }

    template <class View>
    static View& AddOffer() {
        // The object is activated last, so that the view already has its button when it becomes
        // active.
        const auto button = Kit::Button(canvas(), "Offer", {}).Hidden();
        View& view = *button.template With<View>();
        view.button = button;
        button.object().SetActive(true);
        return view;
    }
};

TEST_F(AdsTest, TestBuildsSucceedAtOnceWithoutShowingAnything) {
    StartIn(BuildModeType::Test);
    Watch();
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(ads().interstitial().Showing().done());
    EXPECT_FALSE(GameTime::paused() || ads().isShowingAd);
}

TEST_F(SimulatedAds, ARewardedVideoPausesTheGameAndClosesOnlyAfterItsEnd) {
    Watch();
    const Task<> waiting = ads().WhileAdsShowing();
    // Coarse frames keep the long wait to 120 steps. The video runs for more than 30 s and can be
    // closed by 31 s.
    frameTime = 0.25s;
    Step(30s);
    EXPECT_TRUE(GameTime::paused());
    EXPECT_FALSE(IsShown("Close") || waiting.done());
    Step(1s);
    frameTime = 0.01s;
    Tap("Close");
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(waiting.done());
    EXPECT_FALSE(GameTime::paused() || IsShown("RewardedNativeWindow"));
    EXPECT_FALSE(ads().rewarded().available()) << "the simulated network delay follows each advertisement";
}

TEST_F(SimulatedAds, AwaitingEndsOnFailureToo) {
    const Task<bool> failed = ads().rewarded().Showing();
    EndVideoBy("Fail");
    EXPECT_FALSE(failed.result());

    AdsManager::config().mockedAdsSimulateNoAds = true;
    EXPECT_FALSE(ads().rewarded().Showing().result());
    EXPECT_EQ(TextOf("Message"), "No ad available, try again later");
}

TEST_F(SimulatedAds, InterstitialsAreSpacedFromTheEndOfAnyAdvertisement) {
    int shown = 0;
    const auto request = [&] {
        ads().ShowInterstitial(
            "test", [&] { ++shown; }, [] { FAIL(); });
        return ads().isShowingAd;
    };
    // With the 0.6 s of the fixture the requests come at about 38.6 s and 39.6 s, so the spacing
    // ends between them. A refused request calls neither callback.
    StepOnce(38s);
    EXPECT_FALSE(request());
    StepOnce(1s);
    ASSERT_TRUE(request());
    Step(1s);
    EXPECT_FALSE(IsShown("Close"));
    StepOnce(5s);
    Tap("Close");
    EXPECT_EQ(shown, 1);

    // More than 60 s pass after the interstitial, but only 30.6 s after the rewarded video ends,
    // so the next request is refused; at 40.6 s it is let through.
    StepOnce(30s);
    Watch();
    EndVideoBy("Complete");
    StepOnce(30s);
    ads().useInterstitialTimer = false;
    EXPECT_FALSE(request()) << "the game's own timer still holds";
    StepOnce(10s);
    EXPECT_TRUE(request());
}

TEST_F(SimulatedAds, TheGamesButtonReportsOnlySuccessAndRefreshesWhilePaused) {
    auto& view = AddOffer<TarquenWatchAdButtonView>();
    view.SubscribeAdWatched(view, [this](bool success) { results.push_back(success); });
    for (const char* ending : {"Fail", "Complete"}) {
        Tap("Offer");
        Step();
        EXPECT_TRUE(GameTime::paused());
        EXPECT_FALSE(view.button->interactable());
        EndVideoBy(ending);
    }
    // Only the completed video is in results; the failed one does not reach the subscriber.
    EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(SimulatedAds, TheBlockerDisablesItsGroupWhileThereIsNoVideo) {
    const auto group = Kit::Group(canvas(), "Group").With<CanvasGroup>();
    group.With<TarquenAdButtonBlocker>();
    // The round without a video comes first, so that the second shows the group being enabled
    // again.
    for (const bool none : {true, false}) {
        AdsManager::config().mockedAdsSimulateNoAds = none;
        Step();
        EXPECT_EQ(group->interactable, !none);
    }
}

TEST_F(SimulatedAds, AMultipliedOfferPassesOnItsMultiplierOnlyWhenWatched) {
    const auto view = Kit::Group(canvas(), "Earning").Hidden().With<X1X3EarningView>();
    view->x3Button = AddOffer<WatchAdButtonView>();
    view->x1Button = Kit::Button(view, "Plain", {}).AtPercent(50, 90);
    view->x3Amount = Kit::Label(view, "Amount", "");
    view->x3Multiplier = Kit::Label(view, "Times", "");
    view.object().SetActive(true);

    std::vector<double> multipliers;
    view->Show(100, {.onPressedMultiplier = [&](double multiplier) { multipliers.push_back(multiplier); }},
               3);
    EXPECT_EQ(TextOf("Amount") + TextOf("Times"), "$300X3");
    for (const char* ending : {"Fail", "Complete"}) {
        Tap("Offer");
        EndVideoBy(ending);
    }
    Tap("Plain");
    // The failed video passes nothing on, the completed one 3 and the plain button 1.
    EXPECT_THAT(multipliers, ElementsAre(3, 1));
}

} // namespace
