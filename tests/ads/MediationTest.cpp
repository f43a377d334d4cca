/*
 * Checks how the managers follow the mediation SDK, with the test playing the network: it raises
 * load, reward and end events in the order it wants to examine. Loading begins once
 * mediation.Start has reported the SDK as ready, with the consent region if one is given. Settings
 * files that a test changes are put in place before StartIn.
 */
#include "ads/AdsTest.h"
#include "core/time/GameTime.h"
#include "services/GDPR/GDPRManager.h"
#include "services/GDPR/GDPRWindow.h"

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using enum AdEvent::Kind;
using enum AdFormat;

namespace {

struct Mediation : AdsTest {
    void StartReleased() {
        StartIn(BuildModeType::Release);
        mediation.Start();
    }
};

TEST_F(Mediation, StartsOnceThereIsANetworkAndNeverLogsItsKey) {
    platform.files.SetAsset("settings/MaxSDKSettings.json",
                            R"({"SDKKey": "secret", "interstitialsEnabled": false})");
    platform.device.online = false;
    StartIn(BuildModeType::Release);
    // Frames without a network leave the SDK untouched, and one frame with it is enough to
    // initialize it. Even then nothing is available until the SDK reports that it is ready.
    Step(5);
    EXPECT_FALSE(mediation.initializeCalled);
    platform.device.online = true;
    Step();
    EXPECT_EQ(mediation.key, "secret");
    EXPECT_FALSE(ads().rewarded().available());

    mediation.Start();
    EXPECT_THAT(mediation.loads, ElementsAre(Rewarded));
    mediation.Raise(Rewarded, Loaded);
    EXPECT_TRUE(ads().rewarded().available());
    EXPECT_THAT(messages, testing::Each(Not(HasSubstr("secret"))));
    // Being loaded is not enough: a video is offered only while the device is online.
    platform.device.online = false;
    EXPECT_FALSE(ads().rewarded().available());
}

TEST_F(Mediation, EachFailedLoadIsRetriedOnceAfterThreeRealSeconds) {
    StartReleased();
    // The retry has to run on real time, or a paused game would hold it up.
    GameTime::Pause();
    for (const AdFormat format : {Rewarded, Interstitial}) {
        mediation.Raise(format, LoadFailed);
        Step(2.9s);
        EXPECT_EQ(mediation.loads.count(format), 1u);
        // At 6.9 s after the failure there is still just one retry: without another LoadFailed
        // nothing more is requested.
        Step(4s);
        EXPECT_EQ(mediation.loads.count(format), 2u);
    }
}

TEST_F(Mediation, TheFirstEndEventDecidesAndEachStartsALoad) {
    StartReleased();
    const std::pair<std::vector<AdEvent::Kind>, bool> cases[]{{{RewardReceived, Hidden}, true},
                                                              {{Hidden, RewardReceived}, false},
                                                              {{RewardReceived}, true},
                                                              {{Hidden}, false},
                                                              {{DisplayFailed, Hidden}, false}};
    for (const auto& [events, rewarded] : cases) {
        results.clear();
        mediation.loads.clear();
        mediation.Raise(Rewarded, Loaded);
        Watch();
        // The end of another format must not end the rewarded video.
        mediation.Raise(Interstitial, Hidden);
        EXPECT_TRUE(GameTime::paused());
        for (const AdEvent::Kind event : events)
            mediation.Raise(Rewarded, event);
        EXPECT_THAT(results, ElementsAre(rewarded));
        // Late events start loads too: RewardReceived and then Hidden make two, although the first
        // alone decides the result.
        EXPECT_EQ(mediation.loads.count(Rewarded), events.size());
        EXPECT_FALSE(GameTime::paused());
    }
}

TEST_F(Mediation, ACallbackThatStartsTheNextAdvertisementHearsItsEnd) {
    StartReleased();
    bool second = false;
    mediation.Raise(Rewarded, Loaded);
    ads().ShowRewarded("first", [&] { ads().ShowRewarded("second", [&] { second = true; }); });
    // The next video is loaded while the first still shows, so the callback finds one when it runs
    // inside the first one's end event.
    mediation.Raise(Rewarded, Loaded);
    mediation.Raise(Rewarded, RewardReceived);
    // Finishing the first must not clear the state that the second has just set.
    EXPECT_TRUE(ads().AdShown() && ads().isShowingAd);
    mediation.Raise(Rewarded, RewardReceived);
    EXPECT_TRUE(second);
}

TEST_F(Mediation, InterstitialsCompleteHoweverTheyEndAndBannersShowWhenLoaded) {
    StartReleased();
    int completed = 0;
    IInterstitialSource& interstitial = *MaxSDKManager::instance()->interstitial();
    interstitial.Show([&] { ++completed; });
    // With nothing loaded the callback still runs, and it is the first of the three counted below.
    EXPECT_TRUE(mediation.shows.empty());
    for (const AdEvent::Kind ending : {Hidden, DisplayFailed}) {
        mediation.Raise(Interstitial, Loaded);
        interstitial.Show([&] { ++completed; });
        mediation.Raise(Interstitial, ending);
    }
    EXPECT_EQ(completed, 3);

    ads().banner().Show();
    mediation.Raise(Banner, Loaded);
    ads().banner().Destroy();
    EXPECT_THAT(mediation.shows, ElementsAre(Interstitial, Interstitial, Banner));
    EXPECT_THAT(mediation.bannerCalls, ElementsAre("create", "destroy"));
}

TEST_F(Mediation, ConsentFollowsTheRegionUnlessADevelopmentBuildOverridesIt) {
    using enum ConsentDialogState;
    // Release builds follow the region and ignore the option. In Develop and Test builds Applied
    // and NotApplied win, here against the region in both rows. RealValueFromMax overrides
    // nothing, and an Unknown region does not require consent.
    const std::tuple<BuildModeType, const char*, ConsentDialogState, bool> cases[]{
        {BuildModeType::Release, "Applied", DoesNotApply, false},
        {BuildModeType::Release, "NotApplied", Applies, true},
        {BuildModeType::Develop, "Applied", DoesNotApply, true},
        {BuildModeType::Test, "NotApplied", Applies, false},
        {BuildModeType::Develop, "RealValueFromMax", Unknown, false}};
    for (const auto& [mode, option, region, required] : cases) {
        platform.files.SetAsset("settings/MaxSDKSettings.json",
                                fmt::format(R"({{"conscentInDevBuild": "{0}"}})", option));
        StartIn(mode);
        EXPECT_FALSE(GDPRManager::conscentRequired());
        mediation.Start(region);
        EXPECT_EQ(GDPRManager::conscentRequired(), required) << option;
        // Ends the run, so that the next case starts with its own settings and build mode.
        Quit();
    }
}

TEST_F(Mediation, TheConsentWindowShowsUntilItIsAnswered) {
    platform.files.SetAsset("settings/GDPRSettings.json", "{}");
    StartIn(BuildModeType::Develop);
    mediation.Start(ConsentDialogState::Applies);
    GDPRWindow::settings().window.prefab = SceneObject::CreateTemplate("Consent").AddComponent<GDPRWindow>();
    for (const auto answer : {&GDPRWindow::OnDenyPressed, &GDPRWindow::OnClosePressed}) {
        // An answer is remembered, so the state goes back to NotSet; otherwise the window would
        // not appear in the second round.
        GDPRManager::SetState(GDPRState::NotSet);
        GDPRWindow::ShowIfNeeded();
        ASSERT_TRUE(IsShown("Consent"));
        (*GDPRWindow::instance().*answer)();
        GDPRWindow::ShowIfNeeded();
        EXPECT_FALSE(IsShown("Consent"));
    }
    GDPRManager::SetState(GDPRState::Accepted);
    // The state is set more than twice in this test, but the mediation hears only false and then
    // true.
    EXPECT_THAT(mediation.consents, ElementsAre(false, true));
}

} // namespace
