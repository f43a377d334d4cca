/*
 * Checks the small presentation components one at a time, in bare scenes instead of the full game.
 * A test places a component with its fields already set, steps some frames or sends pointer input,
 * and compares the result with numbers worked out beforehand. Objects named 0, 1 and 2 make it
 * easy to tell which of a list is active. The last two tests need no fixture: one drives a game of
 * two scenes, the other a plain timer.
 */
#include "engine/render/DrawList.h"
#include "game/presentation/CameraHelpers.h"
#include "game/presentation/InputProcessor.h"
#include "game/presentation/Loading.h"
#include "game/presentation/MotionTweens.h"
#include "game/presentation/PointerDownTransfer.h"
#include "game/presentation/Process.h"
#include "game/presentation/Selectors.h"
#include "game/presentation/SharedMaterialOffsetAnimation.h"
#include "game/presentation/TransformRotator.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using namespace Tarquen;
using testing::ElementsAre;

class Presentation : public SceneTest {
protected:
    /// A component that wakes only after `author` has set its fields.
    template <class T>
    static T& Place(auto author) {
        // The pointer carries the component out of the lambda. The author runs inside BuildWhole,
        // right after the component is added, so the fields are filled before it wakes.
        T* component = nullptr;
        Scene::BuildWhole([&] { author(*(component = &SceneObject::Create("placed").AddComponent<T>())); });
        return *component;
    }

    static std::vector<Ref<SceneObject>> ThreeObjects() {
        return {SceneObject::Create("0"), SceneObject::Create("1"), SceneObject::Create("2")};
    }

    // Joins the names of the active objects: "1" means that the second alone is active, and an
    // empty string that none is.
    static std::string Shown(const std::vector<Ref<SceneObject>>& objects) {
        std::string names;
        for (const Ref<SceneObject>& object : objects)
            names += object->activeSelf() ? object->name() : "";
        return names;
    }

    void Mouse(PointerInput::Action action, Vector2 position) {
        // The step gives the components a frame in which to see the input before the test looks at
        // them.
        Send(PointerInput{action, MousePointerId, position});
        Step();
    }
};

TEST_F(Presentation, EachTouchMakesOneSwipe) {
    using enum InputProcessor::SwipeType;
    using Action = PointerInput::Action;
    SceneObject::Create("camera").AddComponent<Camera>().isMain = true;
    auto& input = SceneObject::Create("input").AddComponent<InputProcessor>();
    // Awaited before the loop, which makes no left swipe of its own, so it must still be pending
    // after all four touches.
    const Task<> leftSwipe = input.AwaitSwipe(Left);
    // The offset expected below fits a screen of 540 by 960: 135/540 - 0.5 = -0.25 across, and 480
    // is half the height, which gives 0.
    const Vector2 start(135, 480);
    Step();
    // One axis has to outweigh the other clearly: 20 by 5 is a swipe to the right, but 20 by 10 is
    // none.
    for (const auto& [movement, swipe] :
         {std::pair{Vector2(3, 20), Up}, {{20, 10}, None}, {{20, 5}, Right}, {{0, -11}, Down}}) {
        Mouse(Action::Down, start);
        EXPECT_EQ(input.GetScreenCenterOffset(), Vector2(-0.25f, 0));
        Mouse(Action::Move, start + movement);
        // A long move to the left within the same touch must change nothing, even where the first
        // move came to None: a touch is judged once.
        Mouse(Action::Move, start - Vector2(100, 0));
        EXPECT_EQ(input.lastSwipe, swipe);
        // The wait begins while the button is still down, so it is the release that completes it.
        const Task<> lifted = input.AwaitNoTouch();
        Mouse(Action::Up, start);
        EXPECT_TRUE(lifted.done());
    }
    EXPECT_FALSE(leftSwipe.done());
    Mouse(Action::Down, start);
    Mouse(Action::Move, start - Vector2(100, 0));
    EXPECT_TRUE(leftSwipe.done());
    // The swipe that completes a wait is used up by it and leaves None behind.
    EXPECT_EQ(input.lastSwipe, None);
}

TEST_F(Presentation, SelectorsShowOneObjectAndBearAnEmptyList) {
    const auto objects = ThreeObjects();
    Place<ObjectSelector>([&](auto& selector) { selector.objects = objects; });
    EXPECT_EQ(Shown(objects).size(), 1u);
    // An index past the end wraps around: 7 with three objects gives 7 mod 3 = 1.
    Place<ObjectSelector>(
        [&](auto& selector) { std::tie(selector.objects, selector.index) = std::pair(objects, 7); });
    EXPECT_EQ(Shown(objects), "1");

    auto& food = Place<FoodAppearance>([&](auto& appearance) { appearance.objects = objects; });
    // The object shown is the type's value minus one, so the first object belongs to the value 1.
    EXPECT_EQ(Shown(objects), std::to_string(static_cast<int>(food.type) - 1));
    food.SetSappearance(SmallFoodType::Burger);
    EXPECT_EQ(Shown(objects), "0");

    // With no objects there is nothing to wrap 7 by; these two placements pass if waking does not
    // fail.
    Place<ObjectSelector>([](auto& selector) { selector.index = 7; });
    Place<FoodAppearance>([](auto&) {});
}

TEST_F(Presentation, TheCameraSelectorEasesTowardsItsAnchorAndFasterInACinematic) {
    auto& selector = Place<CameraSelector>([](auto& placed) {
        placed.cameras = ThreeObjects();
        placed.transforms = ThreeObjects();
        placed.transforms[0]->SetPosition({12, 0, 0});
        placed.cameraParent = placed.object();
        placed.cinematicTransform = SceneObject::Create("cinematic");
    });
    Step();
    EXPECT_EQ(Shown(selector.cameras) + Shown(selector.transforms), "00");
    // One step covers a twelfth of the way from 0 to the anchor at 12. In the cinematic the next
    // step covers a quarter of the way from 1 back towards 0, which leaves 0.75: three times the
    // share.
    EXPECT_NEAR(selector.object().position().x, 1, 0.001f);
    selector.StartCinematic();
    Step();
    EXPECT_NEAR(selector.object().position().x, 0.75f, 0.001f);
}

TEST_F(Presentation, AnimationsMoveWithScaledTime) {
    // The offset starts away from zero, so that the test can tell both where the motion counts
    // from and whether the old value comes back at the end.
    const auto material = std::make_shared<Material>(Material{.mainTextureOffset = {7, 7}});
    Place<SharedMaterialOffsetAnimation>(
        [&](auto& flow) { std::tie(flow.material, flow.speed) = std::pair(material, Vector2(4, 0)); });
    const auto turning = [](auto& rotator) {
        std::tie(rotator.target, rotator.rotation) = std::pair(Ref(rotator.object()), Vector3(0, 120, 0));
    };
    const SceneObject& rotated = Place<TransformRotator>(turning).object();
    auto& spinning = Place<TweenSpinning>(turning);
    const auto& jiggle = Place<TweenJiggle>([](auto& tween) {
        tween.target = tween.object();
        tween.target->SetPosition({0, 10, 0});
        tween.jiggle = Axis::Up;
        tween.startsEnabled = tween.easeOut = true;
    });
    const auto& icon =
        Place<LoadingIcon>([](auto& placed) { placed.object().template AddComponent<Image>(); });
    spinning.PlayLooped();

    // The results fit 75 frames lasting 1.25 s: 4 a second gives an offset of 5, counted from zero
    // and not from 7, and 120 degrees a second gives 150.
    Step(75);
    EXPECT_NEAR(material->mainTextureOffset.x, 5, 0.001f);
    EXPECT_NEAR(rotated.eulerAngles().y, 150, 0.1f);
    EXPECT_NEAR(spinning.target->eulerAngles().y, 150, 0.1f);
    // The jiggle is added to the height of 10 that the object had at first, not put in its place.
    EXPECT_NEAR(jiggle.target->position().y, 10.707f, 0.001f);
    EXPECT_NEAR(icon.image->fillAmount(), 0.75f, 0.001f);
    EXPECT_NEAR(icon.object().eulerAngles().z, -90, 0.1f);
    // The material is shared and outlives the scene, so quitting has to put back the offset that
    // it had before the animation.
    Quit();
    EXPECT_EQ(material->mainTextureOffset, Vector2(7, 7));
}

TEST_F(Presentation, AFogDisablerClearsOnlyItsOwnCamera) {
    renderSettings().fog = true;
    Place<Camera>([](auto& camera) { camera.object().template AddComponent<FogDisabler>(); });
    // The greater depth draws this camera second, which fixes the order of the results: no fog for
    // the first pass, fog for the second.
    Place<Camera>([](auto& camera) { camera.depth = 1; });
    std::vector<bool> foggy;
    platform.renderer.inspect = [&](const DrawList& list) {
        // std::get throws if a pass is of another kind, so this scene must draw nothing but camera
        // passes.
        for (const DrawList::Pass& pass : list.passes())
            foggy.push_back(std::get<const CameraPass*>(pass)->fog.has_value());
    };
    Step();
    EXPECT_THAT(foggy, ElementsAre(false, true));
}

class PressCounter : public Component, public IPressHandler {
public:
    int presses = 0;
    void OnPointerDown(const PointerEvent&) override { ++presses; }
    BOOST_DESCRIBE_CLASS(PressCounter, (Component), (), (), ())
};

TEST_F(Presentation, APressIsHandedOn) {
    const auto& counter = Place<PressCounter>([](auto&) {});
    // The handler is called directly, without pointer input, so the test covers the handing on
    // alone and not how a press finds its object.
    Place<PointerDownTransfer>([&](auto& transfer) {
        transfer.playButton = counter.object();
    }).OnPointerDown({});
    EXPECT_EQ(counter.presses, 1);
}

TEST(Loading, TheLoaderGoesOnToTheSecondScene) {
    Driver game;
    bool loaded = false;
    // The second scene's builder does nothing but set the flag, so the flag shows that the loader
    // moved on within one step.
    game.Start(
        {.scenes = {[] { SceneObject::Create("loader").AddComponent<Loader>(); }, [&] { loaded = true; }}});
    game.Step();
    EXPECT_TRUE(loaded);
}

TEST(ProcessTimer, FinishesOnlyPastItsDuration) {
    Process process(2);
    // Reaching the duration exactly is not enough: 2 of 2 is still going. Two more updates make 4
    // in all if the first is counted, yet the progress expected is 1.5, which is 3 of 2.
    process.OnUpdate(2);
    EXPECT_FALSE(process.StopIsFinished());
    process.OnUpdate(1);
    process.OnUpdate(1);
    EXPECT_EQ(process.progress(), 1.5f);
    EXPECT_TRUE(process.StopIsFinished());
    EXPECT_FALSE(process.isGoing);
    EXPECT_EQ(Process(0).progress(), 0);
}

} // namespace
} // namespace Testing
