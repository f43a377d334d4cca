/*
 * Runs the scene helpers on a small tree of views and checks what stays visible, then covers
 * delayed values, debug circles, loop fitting and serialization. The SceneHelpers fixture owns a
 * parent object "List"; Show writes an item into a view, and Shown reads the views back through
 * the parent's children. Step moves the scene's time on, so its place between calls matters.
 */
#include "engine/render/DebugDraw.h"
#include "support/Driver.h"
#include "utils/binary/ObjectSerialization.h"
#include "utils/collections/Delayed.h"
#include "utils/scene/AnimUtils.h"
#include "utils/scene/Authoring.h"
#include "utils/scene/DebugDrawUtils.h"
#include "utils/scene/Hierarchy.h"
#include "utils/scene/KeepOnSceneLoad.h"
#include "utils/scene/Poses.h"
#include "utils/scene/SafeSetters.h"
#include "utils/scene/ScreenTests.h"
#include "utils/scene/ViewRecyclers.h"

using namespace VantorelTools;
using namespace Testing;
using testing::ElementsAre;

namespace {

struct ItemView : Component {
    int shown = 0;

    BOOST_DESCRIBE_CLASS(ItemView, (Component), (), (), ())
};

void Show(int item, ItemView& view) {
    view.shown = item;
}

struct SceneHelpers : SceneTest {
    SceneObject& parent = SceneObject::Create("List");

    ItemView& AddView(const std::string& name) { return parent.CreateChild(name).AddComponent<ItemView>(); }

    // Inactive views are left out and the order is that of the children, so spare views that were
    // merely hidden do not appear.
    std::vector<int> Shown() const {
        return Utils::ConvertAll(Utils::GetInterfacesInChildren<ItemView>(parent), &ItemView::shown);
    }
};

TEST_F(SceneHelpers, AListUsesItsPrefabAndHidesSpareViews) {
    ItemView& prefab = AddView("Item");
    std::vector<Ref<ItemView>> views;
    // The sizes 0, 3 and 2 make the list hide the prefab, grow, and then hide one spare view. The
    // prefab serves as the first view, which is why three children suffice and it ends up showing
    // 4.
    for (const std::vector<int>& data : {std::vector<int>{}, {1, 2, 3}, {4, 5}}) {
        Utils::UpdatePrefabsList(views, data, prefab, Show);
        EXPECT_EQ(Shown(), data);
    }
    EXPECT_EQ(parent.children().size(), 3u);
    EXPECT_EQ(prefab.shown, 4);
}

TEST_F(SceneHelpers, AListTakesOverViewsThatArePlacedAlready) {
    AddView("Placed").object().SetActive(false);
    auto& prefab = SceneObject::CreateTemplate("Item").AddComponent<ItemView>();
    std::vector<Ref<ItemView>> views;
    Utils::UpdatePrefabsList(views, std::vector{7, 8}, prefab, &parent, Show, true);
    EXPECT_THAT(Shown(), ElementsAre(7, 8));
    // The placed view was inactive but is put to use, so two items need just one new instance.
    EXPECT_EQ(parent.children().size(), 2u);
}

TEST_F(SceneHelpers, AKeyedListDropsViewsAndReplacesDestroyedOnes) {
    const Ref prefab = SceneObject::CreateTemplate("Item").AddComponent<ItemView>();
    std::map<std::int64_t, Ref<ItemView>> views;
    const auto update = [&](const std::map<std::int64_t, int>& data) {
        Utils::UpdatePrefabsDictionary(
            views, data, [&](int) { return prefab; }, parent, Show);
        Step();
    };
    update({{1, 10}, {2, 20}, {3, 30}});
    const Ref kept = views[3];
    // The map still holds a reference to the destroyed view, so the next update meets a stale
    // entry under key 2.
    views[2]->object().DestroyImmediate();
    update({{2, 21}, {3, 31}});
    // The order follows the children, not the keys: view 3 kept its place and the replacement for
    // 2 was added behind it. Key 1 is gone from the data, and so is its view.
    EXPECT_THAT(Shown(), ElementsAre(31, 21));
    EXPECT_EQ(views[3], kept);
}

TEST_F(SceneHelpers, WalksSkipWhatIsInactiveHiddenOrDestroyedMeanwhile) {
    AddView("First");
    const Ref second = AddView("Second");
    AddView("Off").object().SetActive(false);
    std::vector<std::string> visited;
    Utils::IterateInterfacesInScene<ItemView>([&](ItemView& view) {
        visited.push_back(Utils::FullName(view.object()));
        // Destroys a view the walk has yet to reach; only "List.First" may be visited.
        second->object().DestroyImmediate();
    });
    EXPECT_THAT(visited, ElementsAre("List.First"));
    // second refers to a destroyed view by now, and the call has to cope with that.
    Utils::SetActiveSafe(second, true);

    Utils::GetChild(parent, "First")->hideFlags = HideFlags::NotEditable;
    SceneObject::CreateTemplate("Item").AddComponent<ItemView>();
    EXPECT_EQ(Utils::FindSceneObjectsWithInactive<ItemView>().size(), 2u);

    SceneObject::Create("New Game Object");
    // Neither the template nor the object named "New Game Object" counts among the roots.
    EXPECT_THAT(Utils::GetAllEnabledRootTransformsOnScene(), ElementsAre(&parent));
    Utils::DestroyChildrenImmediate(parent);
    EXPECT_TRUE(parent.children().empty());
}

TEST_F(SceneHelpers, ADelayedValueLagsButNeverRunsDry) {
    Delayed<int> delayed(1);
    EXPECT_EQ(delayed.value(), 0);
    for (const int value : {1, 2, 3}) {
        delayed.SetCurrValue(value);
        Step(0.4s);
    }
    // At 1.2 s the value 1 is 1.2 s old and past the delay of 1, while 2 is 0.8 s old and thus the
    // oldest one left.
    EXPECT_EQ(delayed.value(), 2);
    Step(5s);
    // By now 3 is too old as well, but the last value is kept rather than dropped.
    EXPECT_EQ(delayed.value(), 3);
}

TEST_F(SceneHelpers, ACircleClosesAndKeepsItsLeastSections) {
    DebugDrawUtils::DrawCircle({}, Axis::Up, 1, {});
    // Lines pile up over the calls, so the later counts are running totals.
    ASSERT_EQ(DebugDraw::lines().size(), 7u);
    EXPECT_LT(glm::distance(DebugDraw::lines().front().from, DebugDraw::lines().back().to), 1e-4);
    DebugDrawUtils::DrawCircle({}, Axis::Up, 0, {});
    // Radius 0 still draws three sections: 7 + 3 = 10.
    EXPECT_EQ(DebugDraw::lines().size(), 10u);
    DebugDrawUtils::DrawCircle({}, Axis::Up, 1, {}, 0, 4);
    DebugDrawUtils::DrawCircle({}, Axis::Up, 1, {}, -1, 5);
    // The last argument is the least number of sections, adding 4 and 5 to reach 19.
    EXPECT_EQ(DebugDraw::lines().size(), 19u);
}

TEST(AnimUtils, FitsWholeLoopsIntoADuration) {
    const auto [fps, loops] = AnimUtils::FitDurationFPS(2, 10, 20);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(fps, 25);
    // A duration as short as 0.1 still yields one loop, not zero.
    EXPECT_EQ(AnimUtils::FitDuration(0.1f, 1, 1).loops, 1);
}

TEST(ObjectSerialization, RoundTrips) {
    const PositionRotation pose{.position = {1, 2, 3}};
    const auto text = SerializationUtils::EncodeToString(Value::Of(pose));
    EXPECT_EQ(SerializationUtils::DecodeFromString<PositionRotation>(text)->position, pose.position);
}

} // namespace
