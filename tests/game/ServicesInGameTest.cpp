/*
 * Plays the whole game on a pretended Android device and checks what reaches the services around
 * it: analytics, social events, consent, opened links, shared texts and the stored rating data.
 * The fixture starts the game and lets its first windows settle; a test then taps controls by name
 * or calls a controller directly, steps time, and reads what platform has recorded. Restart begins
 * the game again on the same pretended device, which is how stored values and changed settings
 * files are checked.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "ECSGame/entities/ECSUtils.h"
#include "engine/app/Time.h"
#include "engine/resources/Templates.h"
#include "game/TarquenRoot.h"
#include "game/rating/TarquenRateApp.h"
#include "game/rating/TarquenRateUsWindow.h"
#include "game/services/HCAnalyticsManager.h"
#include "scenes/MainScene.h"
#include "services/GDPR/GDPRManager.h"
#include "services/haptics/Haptic.h"
#include "services/notifications/AskPermissionNativeWindow.h"
#include "services/share/ShareManager.h"
#include "support/Driver.h"

using namespace Tarquen;
using namespace Testing;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

struct ServicesInGame : DriverTest {
    ServicesInGame() {
        // Set before Start, so the game finds Android and a working vibrator from its first frame;
        // the links expected below are the Android ones.
        platform.device.pretended.platform = RuntimePlatform::Android;
        platform.vibrator.pretended = {.serviceFound = true, .hasVibrator = true};
        Start(GameSetup());
        Settle();
    }

    static TarquenLevelsController& levels() { return *TarquenRoot::instance()->levels; }
    static TarquenRateApp& rateApp() { return Controller::Require<TarquenRateApp>(); }

    /// Lets windows finish springing up.
    void Settle() { StepOnce(0.3s); }

    void AskForRating() {
        Window::Show(Templates::Load<TarquenRateUsWindow>("RateUsWindow"));
        Settle();
    }
};

TEST_F(ServicesInGame, LevelsReachBothServicesAndTheCounters) {
    using Status = ProgressionStatus;
    Tap("Play");
    // Losing and continuing stays within one attempt: the later win gives Complete with no second
    // Start.
    levels().DoLose();
    levels().ContinueAfterLose();
    levels().DoWin();
    EXPECT_EQ(platform.analytics.build, "1.0");
    EXPECT_THAT(platform.analytics.events,
                ElementsAre(Pair(Status::Start, "0"), Pair(Status::Fail, "0"), Pair(Status::Complete, "0")));
    const auto first = ElementsAre(Pair("level number", "0"));
    EXPECT_THAT(platform.socialEvents.events,
                ElementsAre(Pair("Level started", first), Pair("Level failed", first),
                            Pair("Level finished", first)));
    Restart();
    // Read after a restart, so the count of 1 must have outlived the game that made it.
    EXPECT_EQ(HCAnalyticsManager::LoadCounters(CountersType::level_count), 1);
}

TEST_F(ServicesInGame, ConsentWaitsForTheMenuAndDenyingQuitsWithoutAnAnswer) {
    Tap("Play");
    // Consent falls due in mid-race. Three frames later its window must still be held back, and it
    // opens once the menu is reached.
    platform.adMediation.Start(ConsentDialogState::Applies);
    Step(3);
    EXPECT_FALSE(IsShown("GDPRWindow"));
    levels().GoToMenu();
    Settle();
    Tap("GDPRWindow/Deny");
    EXPECT_FALSE(running());

    Restart();
    platform.adMediation.Start(ConsentDialogState::Applies);
    Settle();
    Tap("GDPRWindow/Privacy");
    Tap("GDPRWindow/Accept");
    EXPECT_TRUE(IsShown("Menu") && !IsShown("GDPRWindow"));
    EXPECT_THAT(platform.adMediation.consents, ElementsAre(true));
    EXPECT_THAT(platform.urlOpener.opened, ElementsAre("https://example.com/tarquen/android/privacy"));
}

TEST_F(ServicesInGame, EveryControlOfTheSettingsWorksAndTheMenuStays) {
    Tap("Menu/Settings");
    Settle();
    // Close comes last because the other controls belong to the window it closes. The links are
    // expected in tapping order, Rate before Terms.
    for (const char* control : {"Vibration/Switch", "FrameRate/Switch", "Rate", "Terms", "Share", "Close"})
        Tap(std::string("SettingsWindow/") + control);
    EXPECT_FALSE(Haptic::on());
    EXPECT_EQ(Time::targetFrameRate(), 30);
    EXPECT_THAT(platform.urlOpener.opened, ElementsAre("market://details?id=com.example.tarquen",
                                                       "https://example.com/tarquen/android/terms"));
    EXPECT_THAT(
        platform.shareSheet.requests.at(0).text,
        testing::EndsWith("\nhttps://android-store.example.com/store/apps/details?id=com.example.tarquen"));
    EXPECT_TRUE(IsShown("Menu") && !IsShown("SettingsWindow"));
}

TEST_F(ServicesInGame, ASettingsAssetThatGivesNoTemplateLeavesTheGamesOwn) {
    // One settings asset to spoil, with the action that brings up the window it configures and the
    // control that proves the window came.
    struct Case {
        std::string settings;
        /// Names a template of no such name in the field that holds it.
        std::string misnamed;
        std::string field;
        std::function<void()> ask;
        const char* shown;
    };
    const Case templates[] = {
        {"SettingsModuleSettings", R"({"window": {"prefab": "NoSuchWindow"}})", "window.prefab",
         [&] { Tap("Menu/Settings"); }, "SettingsWindow/Vibration/Switch"},
        {"GDPRSettings", R"({"window": {"prefab": "NoSuchWindow"}})", "window.prefab",
         [&] { platform.adMediation.Start(ConsentDialogState::Applies); }, "GDPRWindow/Accept"},
        {"InfoNotificationSettings", R"({"prefab": "NoSuchNotice"})", "prefab",
         [&] {
             // A link that cannot be opened is what brings up the notice, so Terms is tapped with
             // opening switched off.
             platform.urlOpener.opens = false;
             Tap("Menu/Settings");
             Settle();
             Tap("SettingsWindow/Terms");
         },
         "InfoNotification"},
    };
    for (const Case& each : templates) {
        const std::string file = "settings/" + each.settings + ".json";
        const std::string authored = platform.files.Read(platform.files.assetsFolder() + "/" + file).value();
        using Errors = std::vector<testing::Matcher<std::string>>;
        // Pairs a spoiled content with the errors it must log: cut-off JSON and a misnamed
        // template give one each, an empty object none. For GDPRSettings the second starts with
        // "settings/GDPRSettings.json: window.prefab should be the name of a template".
        const std::pair<std::string, Errors> cases[] = {
            {R"({"prefab": )", {testing::StartsWith(file + " is ignored: ")}},
            {each.misnamed,
             {testing::StartsWith(file + ": " + each.field + " should be the name of a template")}},
            {"{}", {}},
        };
        for (const auto& [json, errors] : cases) {
            SCOPED_TRACE(file + " " + json);
            platform.files.SetAsset(file, json);
            Restart();
            Settle();
            each.ask();
            Settle();
            EXPECT_TRUE(IsShown(each.shown));
            EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(errors));
        }
        // Put back before the next row, which may need this asset: the notice is reached through
        // the settings window.
        platform.files.SetAsset(file, authored);
    }
}

TEST_F(ServicesInGame, WhatTheStandInsDidIsToldAndNeverPretended) {
    Tap("Menu/Settings");
    Settle();
    // Shared comes first: its check wants no notice, and one left by Copied could still be up.
    for (const ShareResult result : {ShareResult::Shared, ShareResult::Copied}) {
        platform.shareSheet.result = result;
        Tap("SettingsWindow/Share");
        EXPECT_EQ(IsShown("InfoNotification"), result == ShareResult::Copied);
    }
    EXPECT_EQ(TextOf("InfoNotification"), "Copied to the clipboard");
    Step(2s);
    EXPECT_FALSE(IsShown("InfoNotification"));

    platform.urlOpener.opens = false;
    for (const char* link : {"Rate", "Terms", "Privacy"}) {
        Tap(std::string("SettingsWindow/") + link);
        EXPECT_EQ(TextOf("InfoNotification"), "No program here can open this link") << link;
        Step(2s);
        EXPECT_FALSE(IsShown("InfoNotification")) << link;
    }
    for (const char* url :
         {"market://details?id=com.example.tarquen", "https://example.com/tarquen/android/terms",
          "https://example.com/tarquen/android/privacy"})
        EXPECT_THAT(messages, Contains(HasSubstr(fmt::format("No program could open {0}", url))));
}

TEST_F(ServicesInGame, OnlyFiveStarsOpenTheStoreButAnyRatingEndsTheAsking) {
    AskForRating();
    // With no star chosen, Rate shows the hint and leaves the window open for the next tap.
    Tap("RateUsWindow/Rate");
    EXPECT_TRUE(IsShown("RateUsWindow/Hint"));
    Tap("Star3");
    EXPECT_TRUE(IsShown("Star3/Lit") && !IsShown("Star4/Lit"));
    Tap("RateUsWindow/Rate");
    // Three stars open no link, yet the count lands at 4, past the three askings that the rule
    // tested below allows.
    EXPECT_EQ(ECSUtils::GetSingleComponentData<RateUsData>()->showTimes, 4);
    EXPECT_TRUE(platform.urlOpener.opened.empty());

    AskForRating();
    Tap("Star5");
    Tap("RateUsWindow/Rate");
    EXPECT_EQ(platform.urlOpener.opened.size(), 1u);
}

TEST_F(ServicesInGame, TheRatingRuleWantsAWinFiveMinutesAndADayBetweenThreeAskings) {
    const auto dueAt = [&](float time) {
        rateApp().SetDebugTime(time);
        Step();
        return rateApp().IsRateUsToShowQuon();
    };
    EXPECT_FALSE(dueAt(300));
    levels().Play();
    levels().DoWin();
    EXPECT_FALSE(dueAt(299));
    // A day is 86400 seconds, probed ten seconds to either side. After the asking at 300, 86690 is
    // too early and 86710 is due; after that one, 173100 is too early and 173120 is due.
    for (const float time : {300.f, 86'710.f, 173'120.f}) {
        EXPECT_TRUE(dueAt(time));
        rateApp().IncrementShown();
        EXPECT_FALSE(dueAt(time + 86'390));
    }
    EXPECT_FALSE(dueAt(1e6f));
}

TEST_F(ServicesInGame, WhatsNewStepsThroughTheVersionsThatHaveAText) {
    auto& versions = MigrationSettings::instance().metaDatas;
    // Version 3 has no text, so closing the window for 1.1 leads straight to 2.0, and closing that
    // one ends the tour.
    versions = {{2, "", "1.1", "Skins"}, {3}, {5, "", "2.0", "Walls"}};
    NewVersionWindow::Show(1, 6);
    Settle();
    for (const char* text : {"NEW VERSION 1.1 Skins", "NEW VERSION 2.0 Walls"}) {
        EXPECT_EQ(TextOf("NewVersionWindow/Title") + " " + TextOf("WhatsNew"), text);
        Tap("NewVersionWindow/Close");
    }
    EXPECT_FALSE(IsShown("NewVersionWindow"));
}

TEST_F(ServicesInGame, ThePretendedSystemDialogsGiveTheirAnswers) {
    for (const bool yes : {true, false}) {
        const Task<bool> permission = AskPermissionNativeWindow::Ask();
        Settle();
        Tap(yes ? "OK" : "Cancel");
        // Starts empty, so a callback that never came differs from a refusal: an empty optional
        // equals neither true nor false.
        std::optional<bool> shared;
        ShareManager::ShowEmulation("Words", "Subject", [&](bool result) { shared = result; });
        Settle();
        EXPECT_EQ(TextOf("Preview/Text"), "Words");
        Tap(yes ? "OK" : "Cancel");
        Step();
        EXPECT_EQ(permission.result(), yes);
        EXPECT_EQ(shared, yes);
    }
}

} // namespace
