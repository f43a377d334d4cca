/*
 * Drives scenes frame by frame and compares the hooks that ran with the expected order. Probe
 * writes its hooks to one shared list as object name and hook, and TakeCalls hands that list over
 * and empties it, so an assertion sees what ran since the list was last taken. Further tests cover
 * template copies, scene changes, placement under parents, the clock and signals. Errors thrown
 * inside hooks or listeners do not reach the test body; they are collected and read through
 * TakeErrors.
 */
#include "engine/app/Time.h"
#include "engine/base/Static.h"
#include "engine/resources/Templates.h"
#include "engine/scene/SceneCall.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Static<std::vector<std::string>> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(*calls, {});
}

class Probe : public Component {
public:
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

    // The name is read at the moment of the call, so a renamed object is noted under its new name.
    // A SceneCall binds to this method from outside the class, so it has to stay public.
    void Note(const char* hook) { calls->push_back(object().name() + "." + hook); }

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The hook is noted before the callback runs, so the record stands even if the callback
        // throws or destroys this object.
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }

    BOOST_DESCRIBE_CLASS(Probe, (Component), (), (), ())
};

class EarlyProbe : public Probe {
    // Lower orders run first, which puts this probe ahead of a plain Probe whatever the order of
    // creation.
    int executionOrder() const override { return -1; }

    BOOST_DESCRIBE_CLASS(EarlyProbe, (Probe), (), (), ())
};

template <class T = Probe>
T& AddProbe(std::string name, SceneObject* parent = nullptr) {
    return SceneObject::Create(std::move(name), parent).AddComponent<T>();
}

using Scenes = DriverTest;

TEST_F(Scenes, HooksRunByExecutionOrderThenHierarchyOrder) {
    Ref<SceneObject> hidden;
    StartScene([&] {
        SceneObject& a = AddProbe("a").object();
        hidden = AddProbe("hidden", &a).object();
        // Switched off while the scene is still being built, before any hook has reached it, so
        // its Awake is held back until it is activated.
        hidden->SetActive(false);
        AddProbe<EarlyProbe>("early");
    });
    // "early" was added last yet comes first, so hooks wait until the whole scene is built. Awake
    // and OnEnable run as a pair for one component before the next has its turn.
    EXPECT_THAT(TakeCalls(), ElementsAre("early.Awake", "early.OnEnable", "a.Awake", "a.OnEnable"));
    EXPECT_EQ(Scene::FindAll<Probe>(Inactive::Include).size(), 3);

    Step();
    // Unlike Awake and OnEnable, these phases do not interleave: all Starts come before the first
    // Update, and all Updates before the first LateUpdate.
    EXPECT_THAT(TakeCalls(), ElementsAre("early.Start", "a.Start", "early.Update", "a.Update",
                                         "early.LateUpdate", "a.LateUpdate"));

    hidden->SetActive(true);
    // No frame passes between waking and destroying, so "hidden" never gets a Start. Every
    // OnDisable in the tree precedes the first OnDestroy, parent before child.
    hidden->parent()->DestroyImmediate();
    EXPECT_THAT(TakeCalls(), ElementsAre("hidden.Awake", "hidden.OnEnable", "a.OnDisable", "hidden.OnDisable",
                                         "a.OnDestroy", "hidden.OnDestroy"));
    EXPECT_THROW(hidden->name(), NullError);
}

TEST_F(Scenes, ObjectsCanComeAndGoWhileHooksRun) {
    StartScene();
    Probe& first = AddProbe("first");
    Ref<Probe> victim = AddProbe("victim");
    Ref<Probe> last = AddProbe("last");
    // Gets Start and the first Update out of the way, so that the next frame holds just what the
    // callback causes.
    Step();
    first.onUpdate = [&] {
        victim->object().DestroyImmediate();
        last->object().Destroy();
        AddProbe("new");
        // The running callback belongs to the component destroyed here, and the exception then
        // leaves through that component's own Update.
        first.object().DestroyImmediate();
        throw RangeError("too far");
    };
    TakeCalls();

    Step();
    // "victim" loses its Update because it dies before its turn, while "last" was destroyed with
    // Destroy and lives to the end of the frame. "new" wakes at once and gets Start and LateUpdate
    // in this frame, but no Update.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("first.Update", "victim.OnDisable", "victim.OnDestroy", "new.Awake",
                            "new.OnEnable", "first.OnDisable", "first.OnDestroy", "new.Start", "last.Update",
                            "last.LateUpdate", "new.LateUpdate", "last.OnDisable", "last.OnDestroy"));
    EXPECT_FALSE(victim || last);
    EXPECT_THAT(TakeErrors(), ElementsAre("RangeError: too far"));
}

TEST_F(Scenes, ADyingChildMayDestroyItsParent) {
    StartScene();
    Ref<SceneObject> parent = AddProbe("parent").object();
    Probe& child = AddProbe("child", parent.get());
    // Destroying the parent from here reaches the child a second time while it is already being
    // destroyed; its OnDestroy must still run once.
    child.onDestroy = [&] { parent->DestroyImmediate(); };

    child.object().DestroyImmediate();
    Step();
    EXPECT_EQ(std::ranges::count(*calls, "child.OnDestroy"), 1);
    EXPECT_THAT(Scene::allRoots(), testing::IsEmpty());
}

struct Wiring {
    Ref<SceneObject> target;
    BOOST_DESCRIBE_CLASS(Wiring, (), (target), (), ())
};

// Holds one case of each kind: a reference nested in a list of records, a reference that leaves
// the template, a bound call, and a field left out of the description below.
class Wired : public Component {
public:
    std::vector<Wiring> wires;
    Ref<SceneObject> outside;
    SceneCall call;
    int undescribed = 0;
    bool wiredWhenWoken = false;

private:
    // Records whether the references already point into the copy when Awake runs; redirecting them
    // later would leave this false.
    void Awake() override { wiredWhenWoken = wires.at(0).target->parent() == &object(); }

    BOOST_DESCRIBE_CLASS(Wired, (Component), (wires, outside, call), (), ())
};

TEST_F(Scenes, ACopyOfATemplatePointsAtItsOwnParts) {
    StartScene();
    SceneObject& outside = SceneObject::Create("outside");
    Templates::Register("Card", [&](SceneObject& root) {
        Probe& inner = AddProbe("inner", &root);
        auto& wired = root.AddComponent<Wired>();
        wired.wires = {{inner.object()}};
        wired.outside = outside;
        wired.call = {inner, &Probe::Note, "Called"};
        wired.undescribed = 7;
    });
    const Ref<Wired> original = Templates::Load<Wired>("Card");
    // Building and loading a template runs no hooks, although it contains a Probe.
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());

    const Wired& copy = Instantiate(*original, &outside);
    // The new name tells the copy's part from the original's: the call must be noted as "copied",
    // while the template's part stays "inner".
    copy.wires[0].target->SetName("copied");
    copy.call();

    EXPECT_TRUE(copy.wiredWhenWoken);
    EXPECT_EQ(copy.outside.get(), &outside);
    // The copy carries over described fields only, so this one has its initial 0 and not the
    // template's 7.
    EXPECT_EQ(copy.undescribed, 0);
    EXPECT_EQ(original->wires[0].target->name(), "inner");
    EXPECT_THAT(TakeCalls(), ElementsAre("inner.Awake", "inner.OnEnable", "copied.Called"));
    // The Probe sits on the child "inner", and Load does not find it from the root.
    EXPECT_FALSE(Templates::Load<Probe>("Card"));
}

TEST_F(Scenes, LoadingASceneKeepsOnlyWhatAskedForIt) {
    const auto first = [] {
        // The request is made on a child, yet it is the whole root "kept" that survives.
        // Afterwards it counts among all roots but not among those of the active scene.
        SceneObject::Create("kept").CreateChild("child").KeepAcrossScenes();
        SceneObject::Create("dropped");
    };
    Start({.scenes = {first, [] { SceneObject::Create("second"); }}});
    std::optional<int> loaded;
    Scene::onLoaded().Subscribe([&](int index) { loaded = index; });

    // Two scenes are given, so the valid indices are 0 and 1.
    EXPECT_THROW(Scene::Load(2), RangeError);
    Scene::Load(1);
    Step();

    const auto Named = [](const char* name) { return testing::Property(&SceneObject::name, name); };
    EXPECT_THAT(Scene::allRoots(), ElementsAre(Named("kept"), Named("second")));
    EXPECT_THAT(Scene::activeSceneRoots(), ElementsAre(Named("second")));
    EXPECT_EQ(loaded, 1);
}

TEST_F(Scenes, PlacementFollowsTheParents) {
    StartScene();
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.CreateChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.position(), Vector3(0, 0, 1));

    parent.SetLocalScale(2);
    parent.SetLocalEulerAngles({0, 90, 0});
    // The child's local (0, 0, 1) is doubled to (0, 0, 2) by the scale, and the quarter turn about
    // y carries it to (2, 0, 0).
    EXPECT_LT(glm::distance(child.position(), Vector3(2, 0, 0)), 1e-5f);

    // World values set under a turned and scaled parent must be converted to local ones and still
    // read back the same.
    child.SetPosition({1, 2, 3});
    child.SetEulerAngles({20, -130, 75});
    EXPECT_LT(glm::distance(child.position(), Vector3(1, 2, 3)), 1e-5f);
    EXPECT_LT(glm::distance(child.eulerAngles(), Vector3(20, -130, 75)), 1e-3f);
    // A parent placed under its own child would close a loop in the hierarchy.
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);
}

class Counter : public Component {
public:
    int fixedSteps = 0;
    int updates = 0;
    std::vector<bool> pauses;

private:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }

    BOOST_DESCRIBE_CLASS(Counter, (Component), (), (), ())
};

TEST_F(Scenes, TimeIsScaledClampedAndStoppedByAPause) {
    StartScene();
    const auto& counter = SceneObject::Create("counter").AddComponent<Counter>();

    StepOnce(10s);
    // One frame of ten seconds counts as a third of a second, which also bounds the number of
    // fixed steps it can trigger.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3);
    EXPECT_EQ(counter.fixedSteps, 16);

    Time::SetTimeScale(0);
    Step(1s);
    EXPECT_EQ(counter.fixedSteps, 16);
    // A time scale of 0 stops the fixed steps but not Update: one frame from before plus 60 in
    // this second.
    EXPECT_EQ(counter.updates, 61);

    Time::SetTimeScale(2);
    Send(PauseInput{true});
    Step(5s);
    Send(PauseInput{false});
    // Five paused seconds add a single update across both pause messages, and its delta is the
    // scaled frame, 2 × 1/60.
    EXPECT_EQ(counter.updates, 62);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f / 60);
    EXPECT_THAT(counter.pauses, ElementsAre(true, false));
}

TEST_F(Scenes, ASignalSurvivesWhatItsListenersDo) {
    StartScene();
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    SceneObject& owner = SceneObject::Create("owner");
    // Declared ahead of the first listener, which captures it by reference and reads the id that
    // is assigned further down.
    ListenerId dropped{};
    signal->Subscribe([&] {
        signal->Subscribe([&] { heard += "late "; });
        signal->Unsubscribe(dropped);
        owner.DestroyImmediate();
        // The signal is destroyed in the middle of its own Raise, which must still reach the
        // remaining listener after the error below.
        signal.reset();
        throw Error("first failed");
    });
    dropped = signal->Subscribe([&] { heard += "dropped "; });
    signal->Subscribe(owner, [&] { heard += "owned "; });
    signal->Subscribe([&] { heard += "last"; });

    signal->Raise();
    // "late" was added during the raise and is not part of it, "dropped" was unsubscribed before
    // its turn, and "owned" went with its owner.
    EXPECT_EQ(heard, "last");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("first failed")));
}

} // namespace
} // namespace Testing
