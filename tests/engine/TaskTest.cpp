/*
 * Checks how coroutine tasks live, wait, fail and end. Calling a task function starts it, and Step
 * moves the frames on that its waits count. The tests follow a task past the end of its component,
 * along scaled and real time, through an error with and without a waiter, and into a quit that
 * leaves it unfinished.
 */
#include "engine/app/Time.h"
#include "engine/async/Waits.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using Tasks = SceneTest;

class Sleeper : public Component {
public:
    std::string dream = "a text too long to be stored inline";

    Task<std::string> Sleep() {
        co_await Seconds(1);
        // Runs after the component may have been destroyed, and still reads a member, so the task
        // has to keep the component's memory until it ends.
        co_return alive() ? "awake" : dream;
    }

    BOOST_DESCRIBE_CLASS(Sleeper, (Component), (), (), ())
};

TEST_F(Tasks, AMemberTaskOutlivesItsComponentAndSeesThatItIsGone) {
    auto& sleeper = SceneObject::Create("sleeper").AddComponent<Sleeper>();
    const Task<std::string> task = sleeper.Sleep();
    sleeper.object().DestroyImmediate();
    Step(1.1s);
    EXPECT_EQ(task.result(), "a text too long to be stored inline");
}

// The frame of the coroutine keeps copies of the pointers, not of what they point to, so the
// caller's variables must outlive the steps.
Task<> NoteFrames(std::vector<int>* frames, const bool* open) {
    co_await EndOfFrame();
    frames->push_back(Time::frameCount());
    co_await EndOfFrame();
    frames->push_back(Time::frameCount());
    co_await RealSeconds(0.25f);
    frames->push_back(Time::frameCount());
    co_await Until([open] { return *open; });
    co_await Seconds(0.25f);
    frames->push_back(Time::frameCount());
}

TEST_F(Tasks, EachWaitKeepsToItsClock) {
    frameTime = 0.125s;
    Time::SetTimeScale(0);
    std::vector<int> frames;
    bool open = false;
    // The returned task is dropped, and the coroutine carries on without it.
    NoteFrames(&frames, &open);
    Step(10);
    open = true;
    Step(10);
    Time::SetTimeScale(1);
    Step(10);
    // Frames 1 and 2 are the two frame ends. The real wait of 0.25 s takes two frames of 0.125 s,
    // to frame 4, despite the time scale of 0. The condition opens after frame 10, but scaled time
    // stands still until frame 20, so the last wait ends at 22.
    EXPECT_THAT(frames, ElementsAre(1, 2, 4, 22));
}

Task<int> Fail(Task<int> first) {
    const int result = co_await first;
    throw RangeError("got {0}", result);
}

Task<bool> Catch(Task<int> failing) {
    try {
        co_await failing;
    } catch (const RangeError&) {
        co_return true;
    }
    co_return false;
}

TEST_F(Tasks, AnErrorReachesTheWaiterOrElseTheLog) {
    const TaskSource<int> source;
    const Task<bool> caught = Catch(Fail(source.task()));
    // Fails with the same error as the task above, but nobody awaits it.
    Fail(source.task());
    EXPECT_FALSE(caught.done());

    source.Finish(3);
    // Finish resumes the whole chain of waiters at once; no Step is needed.
    EXPECT_TRUE(caught.result());
    // One entry, not two: the error that Catch received is not logged, the one without a waiter
    // is.
    EXPECT_THAT(TakeErrors(), ElementsAre("RangeError: got 3"));
}

Task<> Hold(std::shared_ptr<int> held, Task<std::string> inner) {
    co_await inner;
    ++*held;
}

TEST_F(Tasks, PendingTasksAreFreedAtQuit) {
    const auto held = std::make_shared<int>();
    Hold(held, SceneObject::Create("sleeper").AddComponent<Sleeper>().Sleep());
    Quit();
    // The pending coroutine held a second reference in its parameter. A count of 1 shows that its
    // frame was freed, and the untouched 0 below that it was freed without being resumed.
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*held, 0);
}

} // namespace
} // namespace Testing
