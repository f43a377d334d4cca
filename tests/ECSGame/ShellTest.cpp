/*
 * Runs the game shell on a tiny game made of stub controllers, then checks the entity helpers
 * beneath it. StartShell registers the stubs and builds three places, five skins and a root. The
 * tests step frames, or quit and restart, and read what the stubs recorded. The Entities fixture
 * starts an empty scene instead, and its tests cover lookup and cloning, pooled views and the
 * arithmetic of sprite frames.
 */
#include "ECSGame/ECSGameTypes.h"
#include "ECSGame/entities/IdsController.h"
#include "ECSGame/levels/WinnableLocationsController.h"
#include "ECSGame/locations/LocationsView.h"
#include "ECSGame/money/PlayerController.h"
#include "ECSGame/money/PlayerMoneyController.h"
#include "ECSGame/skins/ProgressSkinController.h"
#include "ECSGame/time/DurableProcessSystem.h"
#include "ECSGame/time/GameTimeController.h"
#include "ECSGame/time/Sprites.h"
#include "ECSGame/views/EntityView.h"
#include "engine/reflection/TypeRegistry.h"
#include "support/Driver.h"

namespace Testing {
namespace {

using namespace VantorelTools;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::Pair;

// The smallest game that the shell can run.

class Levels : public LevelBasedController {
public:
    // CheckWinLose hands this back, so a test ends a level by assigning it and stepping.
    Outcome outcome;
    // Kept changeable so that a test can steer the hash that picks a place for later levels.
    std::int64_t salt = 48071;

    int winStarsCount() const override { return 1; }
    int levelWinMoney() const override { return 10; }
    float levelWinX3Chance() const override { return 0; }

private:
    Outcome CheckWinLose() override { return outcome; }
    std::int64_t levelsSalt() const override { return salt; }

    BOOST_DESCRIBE_CLASS(Levels, (LevelBasedController), (), (), ())
};

class Money : public PlayerMoneyController {
    BOOST_DESCRIBE_CLASS(Money, (PlayerMoneyController), (), (), ())
};

class Clock : public GameTimeController {
public:
    // Credits are only recorded: the override does not call the base, so the list shows exactly
    // what was granted and why.
    std::vector<std::pair<float, OfflineType>> credited;

    void ApplyOfflineTime(float seconds, OfflineType type) override { credited.emplace_back(seconds, type); }

    BOOST_DESCRIBE_CLASS(Clock, (GameTimeController), (), (), ())
};

class Backgrounds : public ProgressSkinController {
    int GetPercentsPerLevel() const override { return 20; }

    BOOST_DESCRIBE_CLASS(Backgrounds, (ProgressSkinController), (), (), ())
};

// Writes down every location event as a word in one string, so that a single comparison checks
// both which events came and in what order. It also keeps the delta time of each of its updates.
class Witness : public Controller,
                public ILocationSet,
                public ILocationChanged,
                public ILocationPlay,
                public ILocationLeave {
public:
    std::string heard;
    std::vector<float> steps;

    // With an update on every second frame, deltaTime() has to cover both frames: 0.5 for frames
    // of 0.25.
    int updateEvery() const override { return 2; }
    void OnLocationSet(int ind) override { heard += fmt::format("set{0} ", ind); }
    void OnLocationChanged(int ind) override { heard += fmt::format("changed{0} ", ind); }
    void OnLocationPlay() override { heard += "play "; }
    void OnLocationLeave() override { heard += "leave "; }

    static void Annotate(Annotations<Witness>& annotations) {
        // The first test sees the effect of this as Witness standing ahead of Levels in the root's
        // list.
        annotations.Add(UpdateBefore(TypeOf<LocationsController>));
    }

private:
    void OnUpdate() override { steps.push_back(deltaTime()); }

    BOOST_DESCRIBE_CLASS(Witness, (Controller), (), (), ())
};

// Its value is ten times the index of its place, so reading the instance tells which place is
// current.
class Difficulty : public LocationSettings<Difficulty> {
public:
    int value = 0;

    BOOST_DESCRIBE_CLASS(Difficulty, (LocationSettings<Difficulty>), (value), (), ())
};

using PlacesBase = LocationsViewOf<LocationView, ChangeLocationsWindow>;

class Places : public PlacesBase {
public:
    // Counts the offers to change location, as the override opens no window.
    int offers = 0;

    void ShowChangeLocationWindow() override { ++offers; }

    BOOST_DESCRIBE_CLASS(Places, (PlacesBase), (), (), ())
};

class Root : public GameRootOf<Root> {
public:
    // Nothing here assigns these two pointers; they are described below so that the root can reach
    // them. Only an exact type match is filled: the pointer to Money is set, and the one to its
    // base stays null.
    Money* exact = nullptr;
    PlayerMoneyController* ofTheBase = nullptr;

    BOOST_DESCRIBE_CLASS(Root, (GameRootOf<Root>), (exact, ofTheBase), (), ())
};

class Shell : public DriverTest {
protected:
    void StartShell(LocationsView::Mode mode = LocationsView::Mode::instantiateProjectPrefabs) {
        // A quarter of a second is exact in binary, so sums of frames can be compared without a
        // tolerance.
        frameTime = 0.25s;
        platform.files.useRealAssets = false;
        const auto registerTypes = [] {
            TypeScope("Test").Add<Levels, Clock, Money, Backgrounds, Witness>();
            RegisterECSGameTypes();
        };
        const auto build = [this, mode] {
            places = SceneObject::Create("Places").AddComponent<Places>();
            places->mode = mode;
            for (int i = 0; i < 3; ++i) {
                const std::string name = fmt::format("Place{0}", i);
                // In showHideScenePrefabs mode the places already stand in the scene as children
                // of the view; otherwise they are templates to instantiate.
                const bool inScene = mode == LocationsView::Mode::showHideScenePrefabs;
                SceneObject& place =
                    inScene ? places->object().CreateChild(name) : SceneObject::CreateTemplate(name);
                place.AddComponent<Difficulty>().value = 10 * i;
                places->locations.emplace_back(place.AddComponent<LocationView>());
            }
            auto& skins = SceneObject::Create("Skins").AddComponent<ProgressSkinsViewConfig>().items;
            skins.resize(5);
            // This leaves skins 2 and 4 locked, which are the ones that the progress test expects
            // to be offered.
            for (const int owned : {0, 1, 3})
                skins[owned].startUnlocked = true;
            SceneObject::Create("Root").AddComponent<Root>();
        };
        Start({.registerContent = registerTypes, .scenes = {build}});
    }

    static Root& root() { return *Root::instance(); }

    template <class T>
    static T& The() {
        return Controller::Require<T>();
    }

    Ref<Places> places;
};

TEST_F(Shell, TheRootFindsOrdersAndRunsItsControllers) {
    StartShell();
    const auto position = [](const Controller& controller) {
        return Utils::IndexOf(root().controllers(), &controller);
    };
    EXPECT_LT(position(The<Witness>()), position(The<Levels>()));
    EXPECT_LT(position(The<PlayerController>()), position(The<Money>()));
    EXPECT_EQ(root().controllers().back(), &The<GameTimeController>());
    EXPECT_EQ(root().exact, root().Get<PlayerMoneyController>());
    EXPECT_EQ(root().ofTheBase, nullptr);
    // Asking for the common base finds nothing, although asking for PlayerMoneyController just
    // above does find Money.
    EXPECT_EQ(root().Get<Controller>(), nullptr);
    EXPECT_EQ(Utils::FullName(root().GetViewController<LocationsViewController>().object()),
              "Root.ViewControllers.LocationsViewController");

    Step(3);
    root().paused = true;
    Step(4);
    root().paused = false;
    root().RunGame(1, 0.375f);
    // The four paused frames leave no entry. The last entry, 0.75, is two frames of 0.375 joined
    // into one update, as 0.5 is two of 0.25.
    EXPECT_THAT(The<Witness>().steps, ElementsAre(0, 0.5f, 0.75f));
    EXPECT_EQ(root().time(), 1.75f);
}

TEST_F(Shell, AResetKeepsTheControllersAndRebuildsTheWorld) {
    StartShell();
    Step();
    const Levels* before = &The<Levels>();
    int inited = 0;
    // Subscribed only after the first world is up, so the count covers the reset alone.
    root().onWorldInited().Subscribe([&] { ++inited; });
    The<Levels>().SetLocation(2);

    root().ResetWorld();
    Step();
    // The address is compared because the reset must keep the same controller object, while the
    // location goes back from 2 to the first.
    EXPECT_EQ(&The<Levels>(), before);
    EXPECT_EQ(inited, 1);
    EXPECT_EQ(places->shownLocationView()->locationName(), "Place0");
    EXPECT_EQ(root().views().size(), 1);
}

TEST_F(Shell, TimeAwayIsCreditedToThoseWhoTickOffline) {
    StartShell();
    // Taking the list out also empties it, so the launch credit does not show up in the later
    // checks.
    EXPECT_THAT(std::exchange(The<Clock>().credited, {}), ElementsAre(Pair(0, OfflineType::FirstLaunch)));
    // The first process is created with its last argument true and goes on during time away; the
    // second is not and must stand still.
    ECSUtils::CreateEntity(IdsController::CreateId(), DurableProcess::Create(5000, 0, true));
    ECSUtils::CreateEntity(IdsController::CreateId(), DurableProcess::Create(5000));
    // A frame of 0.9 seconds counts as ordinary play, while one of 30 seconds is credited as time
    // out of focus, apart from a small part.
    StepOnce(0.9s);
    StepOnce(30s);
    EXPECT_THAT(The<Clock>().credited,
                ElementsAre(Pair(FloatNear(29.67f, 0.01f), OfflineType::AppOutOfFocus)));

    Quit();
    platform.clock.Advance(3600);
    Restart();
    EXPECT_THAT(The<Clock>().credited, ElementsAre(Pair(FloatNear(3600, 0.01f), OfflineType::AppClosed)));
    // About 30 seconds out of focus and 3600 seconds closed add up to 3630. Finding the entities
    // under ids 1 and 2, and getting 3 as the next id, shows that both the entities and the
    // counter outlive the restart.
    EXPECT_NEAR(ECSUtils::Get<DurableProcess>(IdsController::GetEntity(1)).elapsed, 3630, 1);
    EXPECT_LT(ECSUtils::Get<DurableProcess>(IdsController::GetEntity(2)).elapsed, 1);
    EXPECT_EQ(IdsController::CreateId().id, 3);
}

TEST_F(Shell, TheLevelCycleTellsItsListenersAndIgnoresWhatMakesNoSense) {
    StartShell();
    Levels& levels = The<Levels>();
    Step();
    // None of these calls fits a game that has not begun to play, so they must change nothing; the
    // string at the end of the test has no trace of them.
    levels.DoWin();
    levels.GoToMenu();
    EXPECT_FALSE(levels.ChangeLocation());

    levels.Play();
    levels.Play();
    // When a level is both won and lost at once, the loss counts.
    levels.outcome = {.win = true, .lose = true};
    Step(2);
    EXPECT_EQ(levels.state(), Level::State::lose);
    EXPECT_EQ(places->offers, 1);

    levels.ContinueAfterLose();
    levels.outcome = {.win = true};
    Step();
    levels.RestartLocation();
    EXPECT_TRUE(levels.ChangeLocation());
    levels.GoToMenu();
    EXPECT_EQ(levels.levelsPlayed(), 2);
    // The first set0 comes from the start, and the doubled Play adds a single play.
    // RestartLocation gives set0 without a changed, ChangeLocation gives set1 and changed1, and
    // GoToMenu gives leave.
    EXPECT_EQ(The<Witness>().heard, "set0 play set0 set1 changed1 leave ");
}

TEST_F(Shell, TheViewShowsTheCurrentLocationInEitherMode) {
    for (const auto mode : Utils::EnumValues<LocationsView::Mode>()) {
        StartShell(mode);
        The<Levels>().SetLocation(2);
        Step();
        EXPECT_TRUE(IsShown("Places/Place2"));
        EXPECT_EQ(Difficulty::instance()->value, 20);

        The<Levels>().HideLocations();
        Step();
        // Both must be gone: the place on screen and the view that the controller holds as shown.
        EXPECT_FALSE(IsShown("Place2") || places->shownLocationView());
        Kill();
        // The next mode must start from empty storage, or what this round stored could decide its
        // location.
        platform.files.contents.clear();
    }
}

TEST_F(Shell, EveryLevelPastTheAuthoredOnesGetsATemplate) {
    StartShell();
    Levels& levels = The<Levels>();
    // The three authored levels, 0 to 2, map to their own places. From 3 on, the hash chooses.
    EXPECT_EQ(levels.GetPrefabInd(2), 2);

    // With this salt, the hash of level 3 ends in the bits of the most negative integer.
    levels.salt = -5914841807578101450;
    // Checks the premise first: if the hash changed, the salt would no longer produce this edge
    // case and the test would pass without testing it.
    ASSERT_EQ(static_cast<std::int32_t>(Utils::ToHash(levels.salt + 3)),
              std::numeric_limits<std::int32_t>::min());
    // The magnitude of the lowest 32-bit integer does not fit in 32 bits, and a negative remainder
    // would be no valid index. Taken in a wider type, it gives 2, which is inside the three
    // places.
    EXPECT_EQ(levels.GetPrefabInd(3), 2147483648 % 3);
}

TEST_F(Shell, IncomeWeighsTheRecentPastAndMultipliersRunOut) {
    StartShell();
    Money& money = The<Money>();
    money.SetStartMoney(300);
    money.OnInited();
    std::vector<double> incomes;
    for (int i = 0; i < 3; ++i) {
        Step(i == 0 ? 0.25s : 10s);
        incomes.push_back(money.income());
    }
    // The same starting money weighs less as it ages: the reading halves after 10 seconds and is
    // zero after 20.
    EXPECT_THAT(incomes, ElementsAre(800, 400, 0));

    money.AddMultiplier(2, 1);
    money.AddMultiplier(3, 5);
    money.AddMoney(1, false);
    Step(2s);
    money.AddMoney(10, false);
    // Both multipliers apply to the first payment, 1 × 2 × 3 = 6. After two seconds only the
    // threefold one still runs and makes 30 of the 10, so 300 + 6 + 30 = 336. Of its 5 seconds, 3
    // are left.
    EXPECT_EQ(money.amount(), 336);
    EXPECT_EQ(money.GetIncomeMultiplierDuration().duration, 3);
}

TEST_F(Shell, ProgressSkinsAreOfferedInTurn) {
    StartShell();
    Backgrounds& skins = The<Backgrounds>();
    std::vector<int> targets;
    for (const bool taken : {false, false, true, true}) {
        targets.push_back(skins.skinIndToUnlock());
        skins.GiveWinProgress();
        // Too early to take anything: the bar is not full yet, so this call must neither unlock
        // the skin nor use up the progress.
        skins.UnlockOrLooseSkin(true);
        skins.GiveAdProgress();
        EXPECT_EQ(skins.percents(), 100);
        skins.UnlockOrLooseSkin(taken);
    }
    // Declining 2 moves the offer to 4, and declining 4 brings it back to 2. Taking 2 leaves only
    // 4, and taking that leaves nothing, hence -1. The skin taken last is the one worn.
    EXPECT_THAT(targets, ElementsAre(2, 4, 2, 4));
    EXPECT_EQ(skins.skinIndToUnlock(), -1);
    EXPECT_EQ(skins.activeSkinInd(), 4);
}

/// An empty scene over the shell's types.
class Entities : public DriverTest {
protected:
    Entities() {
        Start({.registerContent = RegisterECSGameTypes, .scenes = {[] {}}});
    }
};

TEST_F(Entities, AreFoundClonedAndCarryTexts) {
    // No entity at all gives an empty result here, while two of them make the same call throw at
    // the end of the test.
    EXPECT_FALSE(ECSUtils::GetSingleEntity<Id>(true));
    const Entity original = ECSUtils::CreateEntity(Id{7});
    ECSUtils::SetString(original, "old");
    ECSUtils::SetString(original, "é🏁");
    const Entity copy = ECSUtils::Clone(original);
    // Changed after the cloning, to show that the copy has a text buffer of its own.
    ECSUtils::ChangeString(original, "changed");

    EXPECT_EQ(ECSUtils::GetString(copy), "é🏁");
    // The buffer holds UTF-16 units: one for the accented letter and two for the flag, which lies
    // outside the basic plane.
    EXPECT_EQ(ECSUtils::GetBuffer<StringChar>(copy).size(), 3);
    // After the cloning both entities carry id 7, and the lookup answers with the copy.
    EXPECT_EQ(IdsController::GetEntity(7), copy);
    EXPECT_THAT([] { ECSUtils::GetSingleEntity<Id>(true); },
                testing::ThrowsMessage<InvalidOperationError>(
                    "GetSingleEntity<Id>() failed, its 2 entities actually"));
}

// Uses the id as the visual key, so two entities with equal ids collide, and keeps a view for half
// a second after its entity is gone.
class Badges : public EntitiesView<Id, EntityView, Badges> {
    std::int64_t GetVisualKey(Entity e) const override { return IdsUtils::GetId(e); }
    float GetDestroyingDuration(const EntityView&) const override { return 0.5f; }

    using Base = EntitiesView<Id, EntityView, Badges>;
    BOOST_DESCRIBE_CLASS(Badges, (Base), (), (), ())
};

TEST_F(Entities, ViewsLingerArePooledAndStayWithTheFirstOfTwoEqualKeys) {
    auto& badges = SceneObject::Create("Badges").AddComponent<Badges>();
    badges.prefabs = {SceneObject::CreateTemplate("Badge").AddComponent<EntityView>()};
    const Entity first = ECSUtils::CreateEntity(Id{1});
    ECSUtils::CreateEntity(Id{1});
    Step();
    const Ref<EntityView> view = badges.GetView(first);
    EXPECT_EQ(view->e(), first);
    // The collision is reported as an error that names both entities, and the first one keeps its
    // view.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("keys collision visualKey = 1, TFlag = Id, item1 = 0:1, item2 = 1:1")));

    ECSUtils::RemoveAllEntitiesWith<Id>();
    // After 0.4 seconds the view still lingers in place. At 0.6 its half second is over and it is
    // moved far away, not destroyed, which lets the next entity get the very same view.
    Step(0.4s);
    EXPECT_EQ(view->object().position(), Vector3(0));
    Step(0.2s);
    EXPECT_EQ(view->object().position(), Vector3(30000));

    const Entity next = ECSUtils::CreateEntity(Id{2});
    Step();
    EXPECT_EQ(badges.GetView(next), view);
}

TEST_F(Entities, ProcessesBecomeSpriteFrames) {
    AnimationStoryboard storyboard;
    storyboard.items = {{5, 3, 0}, {0, 1, 2}};
    // An item runs from its first number to its second, both included, and downwards if need be:
    // 5, 4, 3. The third number repeats it, so 0, 1 comes twice, while a zero still plays it once.
    EXPECT_THAT(storyboard.frames(), ElementsAre(5, 4, 3, 0, 1, 0, 1));
    // Half of four frames is frame 2, or 1 when counted from the back. Progress beyond the end
    // stays on the last frame, 3.
    EXPECT_EQ(Sprites::AnimInd(0.5f, 4), 2);
    EXPECT_EQ(Sprites::AnimInd(0.5f, 4, true), 1);
    EXPECT_EQ(Sprites::AnimInd(9, 4), 3);

    const std::array frameCounts{10, 30};
    // 0.625 of the 40 joined frames is frame 25. The first part takes 10, which leaves 15 of 30
    // for the second: half of its one second.
    const auto joined = DurableProcessUtils::WithProgress(DurableProcessUtils::Join(frameCounts), 0.625f);
    const DurableProcess second = DurableProcessUtils::Split(joined, 1, frameCounts);
    EXPECT_FLOAT_EQ(second.duration, 1);
    EXPECT_FLOAT_EQ(second.elapsed, 0.5f);

    // Two frames coming in, a pause of one frame before each loop of two, and one going out.
    const auto icon = [](bool shown, int frame) {
        // The added half puts each sample in the middle of a frame, where rounding cannot push it
        // into a neighbouring one.
        return Sprites::GetAnimatedIcoSpriteInd(shown, -(frame + 0.5f) / 30, 2, 2, 1.0f / 30, 1);
    };
    const auto shownFrames = Utils::ConvertAll(Utils::GetIndsList(7), std::bind_front(icon, true));
    // Frames 0 and 1 come in, 2 is held for the pause, 2 and 3 form the loop, and then the pause
    // and the loop begin again.
    EXPECT_THAT(shownFrames, ElementsAre(0, 1, 2, 2, 3, 2, 2));
    // Hiding shows the one outgoing sprite, 4, and after that -1, for no sprite.
    EXPECT_EQ(icon(false, 0), 4);
    EXPECT_EQ(icon(false, 1), -1);
}

} // namespace
} // namespace Testing
