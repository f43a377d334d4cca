#include "services/notifications/PushNotificationsManager.h"
#include "support/Driver.h"

using namespace VantorelTools;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct Notifications : DriverTest {
    std::map<int, Notification>& scheduled = platform.notifications.scheduled;
    bool wanted = true;
    Notification::Time when{1000h};

    Notifications() {
        StartScene([] { SceneObject::Create("Push").AddComponent<PushNotificationsManager>(); });
    }

    void Register() {
        PushNotificationsManager::AddNotificationConfig({"gift", [this] { return wanted; },
                                                         [] { return "Hi 0x263A"; }, [] { return "Text"; },
                                                         [this] { return when; }});
    }

    // Coming back from a pause makes the manager ask the callbacks again and bring the schedule up
    // to date.
    void GoAwayAndReturn() {
        Send(PauseInput{true});
        Send(PauseInput{false});
    }
};

TEST_F(Notifications, AreReplacedOnlyWhenTheyChangeAlsoAcrossRuns) {
    EXPECT_EQ(platform.notifications.channels.at(0).id, "main_notifications_channel");
    Register();
    Restart();
    // A restart needs the configuration registered anew. As nothing in it changed, the entry keeps
    // id 1; one second's difference in time later replaces it with id 2.
    Register();
    ASSERT_THAT(scheduled, ElementsAre(testing::Key(1)));
    EXPECT_EQ(scheduled[1].title, "Hi ☺");
    when += 1s;
    GoAwayAndReturn();
    EXPECT_THAT(scheduled, ElementsAre(testing::Key(2)));
}

TEST_F(Notifications, OneThatFailedOrWasCancelledIsScheduledAgain) {
    // A notification that could not be sent must not be remembered as scheduled, or the first
    // return below would leave the schedule empty. The same goes for the one withdrawn in the
    // second round.
    platform.notifications.supported = false;
    Register();
    EXPECT_THAT(messages, testing::Contains("Cant send notifications on this platform"));
    platform.notifications.supported = true;
    for (const bool exists : {true, false, true}) {
        wanted = exists;
        GoAwayAndReturn();
        EXPECT_EQ(scheduled.size(), exists ? 1u : 0u);
    }
}

TEST_F(Notifications, ASecondManagerRemovesItself) {
    const Ref second = SceneObject::Create("Second").AddComponent<PushNotificationsManager>();
    Step();
    EXPECT_FALSE(second);
    // The second manager's removal must not clear the instance, which is still the first.
    EXPECT_TRUE(PushNotificationsManager::instance());
}

} // namespace
