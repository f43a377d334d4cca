#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ECSGame/ECS_SAVE_MIGRATION/migration/MigrationSettings.h"
#include "ECSGame/ECS_SAVE_MIGRATION/schema/WorldMetaDataUtils.h"
#include "ECSGame/entities/IdsController.h"
#include "ECSGame/money/PlayerController.h"
#include "ECSGame/time/DurableProcess.h"
#include "core/balance/ConfigExportImport.h"
#include "core/build/BuildModeSettings.h"
#include "game/TarquenRoot.h"
#include "game/config/EconomyConfigs.h"
#include "game/race/PlayerInLevelController.h"
#include "game/rating/TarquenRateApp.h"
#include "scenes/MainScene.h"
#include "support/Driver.h"

#include <climits>
#include <fstream>

using namespace Tarquen;
using namespace Testing;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

template <class T>
Entity Holder() {
    return World::current().First(TypeOf<T>());
}

template <class T>
T& First() {
    return World::current().Get<T>(Holder<T>());
}

template <class T>
void Drop() {
    ECSUtils::RemoveComponent<T>(Holder<T>());
}

template <class T>
void AddTwo() {
    ECSUtils::CreateEntity(T{});
    ECSUtils::CreateEntity(T{});
}

/// A save that an earlier build wrote, from the corpus that the save's fuzzer starts from.
std::string EarlierSave(std::string_view name) {
    std::ostringstream bytes;
    bytes << std::ifstream(fmt::format("{0}/../fuzz/corpus/save/{1}", TARQUEN_TESTS_FOLDER, name),
                           std::ios::binary)
                 .rdbuf();
    return bytes.str();
}

struct Persistence : DriverTest {
    Persistence() { Start(GameSetup()); }

    static TarquenRoot& root() { return *TarquenRoot::instance(); }

    /// Whether the action writes the save.
    bool Saves(const std::function<void()>& action) {
        const std::string path = Serialization::path();
        platform.files.contents.erase(path);
        action();
        return platform.files.contents.contains(path);
    }
};

TEST_F(Persistence, TheSavedTypesAreThoseOfTheCurrentDataVersion) {
    std::string problems;
    EXPECT_TRUE(WorldMetaDataUtils::IsCurrentMetaValid(&problems)) << problems;

    const WorldMetaData current = WorldMetaData::CreateCurrent();
    const auto* shipped = MigrationSettings::instance().currVersion();
    EXPECT_TRUE(shipped && shipped->metaData == current.EncodeToString())
        << "A saved type has changed, which takes a new data version; see docs/saves.md. The schema is now\n"
        << current.ToString() << "and its text for MigrationSettings.json is\n"
        << current.EncodeToString();
}

TEST_F(Persistence, TheSchemaOfTheFirstVersionIsNeverEdited) {
    const std::string check = fmt::format("echo '{0}' | base64 -d | sha256sum | grep -q {1}",
                                          MigrationSettings::instance().Get(1)->metaData,
                                          "1989acd0acdaeb85cb94c27780a039c61f44604eda4d74e5b0cf4862b2589bc9");
    EXPECT_EQ(std::system(check.c_str()), 0);
}

TEST_F(Persistence, ARestartRestoresLevelMoneyAndSkins) {
    EXPECT_TRUE(root().firstLaunch());
    root().levels->SetLocation(5);
    root().money->AddMoney(321, false);
    root().Require<TarquenMoneySkinController>().UnlockSkin(4);
    Restart();
    Step();

    EXPECT_FALSE(root().firstLaunch());
    EXPECT_EQ(root().levels->currLocationInd(), 5);
    EXPECT_EQ(Controller::money(), 321);
    const auto& skins = root().Require<TarquenMoneySkinController>();
    EXPECT_EQ(skins.activeSkinInd(), 4);
    EXPECT_EQ(skins.unlockedSkinsCount(), 2);
}

TEST_F(Persistence, SavesOnTheFirstFrameEachMinuteOfGameTimeAndOnPause) {
    frameTime = 0.3s;
    EXPECT_TRUE(Saves([&] { Step(); }));
    EXPECT_FALSE(Saves([&] { Step(59s); }));
    GameTime::Pause();
    EXPECT_FALSE(Saves([&] { Step(5s); }));
    GameTime::Unpause();
    EXPECT_TRUE(Saves([&] { Step(2s); }));
    EXPECT_TRUE(Saves([&] { Send(PauseInput{true}); }));
    EXPECT_FALSE(Saves([&] { Send(PauseInput{false}); }));
}

TEST_F(Persistence, OnlyDevelopBuildsCanSwitchLoadingAndSavingOff) {
    root().loadOnAwakeInDebug = root().saveOnPauseOrExitInDebug = false;
    EXPECT_FALSE(root().loadOnAwake());
    EXPECT_FALSE(Saves([&] {
        Step();
        Send(PauseInput{true});
    }));
    BuildModeSettings::instance()._mode = BuildModeType::Test;
    EXPECT_TRUE(root().loadOnAwake());
    EXPECT_TRUE(Saves([&] { Quit(); }));
}

TEST_F(Persistence, AWorldThatTheGameCannotRunOnIsABrokenSaveAndIsKept) {
    void (*const damages[])() = {
        Serialization::ClearWorld,
        Drop<GameTimeData>,
        Drop<Level>,
        Drop<PlayerMoney>,
        Drop<SkinsData>,
        Drop<DynamicBuffer<Skin>>,
        AddTwo<IsPlayer>,
        AddTwo<Ids>,
        AddTwo<MoneySkin>,
        AddTwo<RateUsData>,
        [] { First<LocationsData>().currLocationInd = -2; },
        [] { First<LocationsData>().currLocationInd = INT_MAX; },
        [] { First<PlayerInLevel>().type = PlayerType(7); },
        [] { First<PlayerMoney>().amount = NAN; },
        [] { ECSUtils::CreateEntity(MoneySoaking{.totalIncome = INFINITY}, DurableProcess{}); },
    };
    int copies = 0;
    for (const auto damage : damages) {
        SCOPED_TRACE(copies);
        damage();
        root().Save();
        const std::string damaged = platform.files.contents.at(Serialization::path());
        Kill();
        Restart();
        Step();
        EXPECT_TRUE(root().firstLaunch() && Serialization::migrationFailing());
        const std::string copy = fmt::format("/data/SaveWorld.dat.unloaded{0}", ++copies);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("SaveWorld.dat could not be loaded ("),
                                                    HasSubstr("); it is kept as " + copy))));
        EXPECT_TRUE(platform.files.contents[copy] == damaged);
    }
}

TEST_F(Persistence, AStoppedPaymentGoesOnWithAllTheProgress) {
    const auto pay = [](DurableProcess timer) {
        ECSUtils::CreateEntity(MoneySoaking{.totalIncome = 40}, timer);
    };
    const std::pair<std::function<void()>, double> odd[] = {
        {[&] { pay({.duration = 2, .paused = true}); }, 40},
        {[&] { pay({.duration = 2, ._speedMinus1 = -1}); }, 40},
        {[&] { pay({.duration = 2, ._speedMinus1 = -3}); }, 40},
    };
    for (const auto& [damage, payment] : odd) {
        SCOPED_TRACE(payment);
        root().levels->SetLocation(5);
        root().money->SetStartMoney(321);
        damage();
        const int level = root().levels->currLocationInd();
        root().Save();
        Kill();
        Restart();
        Step();
        ASSERT_FALSE(root().firstLaunch());
        EXPECT_EQ(root().levels->currLocationInd(), level);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("coin payment of 40")));
        ASSERT_TRUE(StepUntil([] { return !root().money->shouldSoak(); }, 10s));
        EXPECT_EQ(Controller::money(), 321 + payment);
    }
}

TEST_F(Persistence, AWorldThatShowsNoLevelGoesOnAfterTheLevelsPlayed) {
    for (const auto& [played, shown] : {std::pair{0, 0}, {7, 7}, {INT_MAX, 0}}) {
        SCOPED_TRACE(played);
        root().levels->GoToMenu();
        root().money->SetStartMoney(321);
        First<Level>().levelsPlayed = played;
        root().levels->HideLocations();
        root().levels->Play();
        EXPECT_FALSE(root().levels->isPlaying()) << "a race with no track to finish";
        root().Save();
        Kill();
        Restart();
        Step();
        EXPECT_EQ(root().levels->currLocationInd(), shown);
        EXPECT_EQ(root().levels->levelsPlayed(), played);
        EXPECT_EQ(Controller::money(), 321);
        ASSERT_NE(PlayerInLevelController::levelConfig(), nullptr);
        root().levels->Play();
        EXPECT_TRUE(root().levels->isPlaying());
    }
}

TEST_F(Persistence, AWinSavedByAnEarlierBuildIsPaidOnce) {
    struct Case {
        const char* save;
        double paid;
        int level;
    };
    const Case cases[] = {
        // By a build that did not mark the win's payment, while level 3's reward of 30 landed on the 45 of
        // the two levels before.
        {"coins-of-a-win-unmarked", 75, 3},
        // By one that did, with level 2 won while the reward of 20 for level 1 still landed: 25 were due.
        {"win-while-earlier-coins-land", 45, 2},
        // That moment as a build that did not mark would have saved it, without a counter of ids: the 20
        // are no reward of level 2, so they are not its win's.
        {"win-while-earlier-coins-land-unmarked", 45, 2},
        // The first save, edited to give the payment an id and no counter of ids: that payment is the win's.
        {"coins-of-a-win-marked-without-a-counter", 75, 3},
        // The first save as a build that paid 50 for every win would have left it, after two wins: the 50
        // are also what an earlier level pays now, but they are what this one paid then.
        {"coins-of-a-flat-reward-unmarked", 150, 3},
        // The first save with no level shown and the reward tripled: the win is level 3's, by the levels
        // played, as the start settles it.
        {"coins-of-a-win-tripled-showing-no-level", 135, 3},
        // That save with the first level's reward of 20 landing: it is no reward of level 2, the one won by
        // the levels played, so the win's 30 are paid besides it.
        {"coins-of-the-first-level-on-a-win-showing-no-level", 95, 3},
        // The first save with coins of another currency in the place of the win's: they are never the win's,
        // which is paid, and they add nothing to the money.
        {"hard-coins-of-a-win-unmarked", 75, 3},
    };
    const std::string save = Serialization::path();
    for (const auto& [name, paid, level] : cases) {
        Kill();
        platform.files.contents[save] = EarlierSave(name);
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(fmt::format("{0}, start {1}", name, start));
            Restart();
            ASSERT_TRUE(StepUntil([] { return !root().money->shouldSoak(); }));
            EXPECT_FALSE(root().firstLaunch());
            EXPECT_EQ(Controller::money(), paid);
            EXPECT_EQ(root().levels->currLocationInd(), level);
            EXPECT_EQ(root().levels->levelsPlayed(), level);
        }
    }
}

TEST_F(Persistence, AWinSavedByAnEarlierBuildIsJudgedByTheSaveAloneAndNotByTheBalanceInForce) {
    // A reward that no build of that version paid: if the 30 that land were judged by it, they would be
    // taken for an earlier payment, and the win paid again at 100.
    MoneyConfig::instance()->levelWinMoneyBase = 100;
    ConfigExportImport::Save();
    const std::string save = Serialization::path();
    Kill();
    platform.files.contents[save] = EarlierSave("coins-of-a-win-unmarked");
    Restart();
    ASSERT_EQ(MoneyConfig::instance()->levelWinMoneyBase, 100);
    ASSERT_TRUE(StepUntil([] { return !root().money->shouldSoak(); }));
    EXPECT_EQ(Controller::money(), 75);
    EXPECT_EQ(root().levels->currLocationInd(), 3);
}

TEST_F(Persistence, AWonWorldThatShowsNoLevelIsPaidForTheLevelThatItWonAndShowsTheNext) {
    // A count that leaves no level before it settles the win as the first level's.
    for (const auto& [played, won] : {std::pair{3, 2}, {INT_MIN, 0}}) {
        SCOPED_TRACE(played);
        root().levels->GoToMenu();
        root().money->SetStartMoney(0);
        root().levels->HideLocations();
        First<Level>() = {Level::State::win, played};
        root().Save();
        Kill();
        Restart();
        Step();
        const MoneyConfig& reward = *MoneyConfig::instance();
        EXPECT_EQ(Controller::money(), reward.levelWinMoneyBase + won * reward.levelWinMoneyCoef);
        EXPECT_EQ(root().levels->currLocationInd(), won + 1);
        EXPECT_EQ(root().levels->levelsPlayed(), played);
        EXPECT_EQ(root().levels->state(), Level::State::inMenu);
    }
}

TEST_F(Persistence, ExtremeCountersAndUnknownSkinsCostNoProgress) {
    for (const std::int64_t timestamp : {INT64_MIN, INT64_MAX}) {
        First<GameTimeData>().lastOnlineTimestamp = timestamp;
        First<Level>() = {Level::State(9), INT_MAX};
        First<RateUsData>().showTimes = INT_MAX;
        First<SkinsData>().activeSkinInd = First<PlayerInLevel>().skinInd = timestamp < 0 ? INT_MIN : INT_MAX;
        root().Save();
        Kill();
        Restart();
        root().levels->Play();
        root().levels->DoWin();
        root().Require<TarquenRateApp>().IncrementShown();
        Step(3);
        EXPECT_FALSE(root().firstLaunch());
    }
}

} // namespace
