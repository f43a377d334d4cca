/*
 * Steps a pretended clock through delays, pauses, soft speed changes and awaited operations.
 * Frames last a quarter of a second, which makes the expected values exact: a number given to Step
 * counts frames, a duration counts time.
 */
#include "core/time/AsyncUtils.h"
#include "core/time/AwaitExtensions.h"
#include "core/time/DebugSettings.h"
#include "engine/app/Time.h"
#include "platform/desktop/ChildProcess.h"
#include "support/Driver.h"

#include <spawn.h>
#include <unistd.h>

namespace Testing {
namespace {

using namespace VantorelTools;
using testing::ElementsAre;

class Timing : public SceneTest {
protected:
    Timing() {
        frameTime = 0.25s;
        Step();
    }
};

TEST_F(Timing, ProgressRunsFromZeroToExactlyOne) {
    std::vector<float> reports;
    const auto report = [&](float progress) { reports.push_back(progress); };
    // With no time to wait, the task is finished on return and reports 1 without a 0 before it.
    EXPECT_TRUE(AsyncUtils::SecondsWithProgress(0, report).done());
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(1));

    AsyncUtils::SecondsWithProgress(1, report);
    // Four frames fill the second; the other six show that nothing is reported after 1.
    Step(10);
    EXPECT_THAT(reports, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
}

TEST_F(Timing, OnlyGameTimeDelaysStandStillInAPause) {
    std::string done;
    GameTime::Pause();
    AsyncUtils::ExecuteAfter(0.1f, [&] { done += "game "; });
    AsyncUtils::ExecuteAfterRealTime(1, [&] { done += "real "; });
    AsyncUtils::ExecuteAfterFrames(2, [&] { done += "frames "; });
    // A negative number of frames runs the action at once, ahead of all the others.
    AsyncUtils::ExecuteAfterFrames(-3, [&] { done += "now "; });
    const Task<> network = AsyncUtils::SimulateInternetDelayIfDebug();
    EXPECT_FALSE(network.done());
    Step(2s);
    EXPECT_TRUE(network.done());
    // The game delay of 0.1 seconds has not moved during the two paused seconds and ends only
    // after this.
    GameTime::Unpause();
    Step();
    EXPECT_EQ(done, "now frames real game ");
}

TEST_F(Timing, ANamedOperationStaysListedUnlessItSucceeds) {
    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(2), "Quick");
    // The missing callback makes this operation fail, so its name stays listed with the whole
    // seconds since its start.
    AwaitExtensions::WrapErrors(AsyncUtils::SecondsWithProgress(1, nullptr), "Load");
    Step(12.75s);
    EXPECT_EQ(AwaitExtensions::debugText(), "12Load\n");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::StartsWith("NullError")));
}

TEST_F(Timing, AProcessCanBeAwaited) {
    // Writable arrays, because the spawn call takes pointers to non-constant characters.
    char shell[] = "sh", option[] = "-c", command[] = "exit 3";
    char* arguments[] = {shell, option, command, nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawnp(&child, shell, nullptr, nullptr, arguments, environ), 0);

    const Task<int> exitCode = AwaitExtensions::GetAwaiter(std::make_shared<ChildProcess>(child));
    while (!exitCode.done())
        Step();
    EXPECT_EQ(exitCode.result(), 3);
}

TEST_F(Timing, SpeedsMultiplyButNeverEndAPause) {
    GameClock::current().speed = 1.5f;
    GameTime::Pause();
    // The speeds give 1.5 * 2 = 3, but the pause holds.
    DebugSettings::instance().SetTimeSpeed(2);
    EXPECT_TRUE(GameTime::paused());
    EXPECT_TRUE(GameTime::PauseSoft(1).done());

    GameTime::UnpauseSoft(1);
    // Two frames are half of the soft second, hence half of 3.
    Step(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    // A hard pause during a soft change is refused with an error, and the change runs on to 3.
    GameTime::Pause();
    EXPECT_THAT(TakeErrors(), ElementsAre("pause set to True while pause was changing soft"));
    Step(2);
    EXPECT_EQ(Time::timeScale(), 3);
    EXPECT_FALSE(GameTime::IsChangingSoft());
}

} // namespace
} // namespace Testing
