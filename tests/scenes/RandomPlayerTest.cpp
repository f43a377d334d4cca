#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ads/AdsSettings.h"
#include "core/time/DebugSettings.h"
#include "debug_tools/panel/DebugPanel.h"
#include "support/GameTest.h"
#include "ui/windows/Windows.h"

#include <iostream>
#include <random>

namespace Testing {
namespace {

/// Plays the real game without any sense, and keeps the books while it does.
class RandomPlayer : public GameTest, public testing::WithParamInterface<int> {
protected:
    void Play(int frames) {
        StartGame();
        OpenBooks();
        _saved = {_wealth, false, WinMoney()};
        platform.files.onWritten = [this](const std::string& path) {
            if (path == Serialization::path())
                _saved = BooksNow();
        };
        while (_frames < frames && !HasFailure()) {
            for (int i = 0; i < 400 && !HasFailure(); ++i) {
                DoSomething();
                RunFrame(LogUniform(0.001, Chance(0.1) ? 4 : 0.1));
            }
            FindTheWayToARace();
        }
        EXPECT_GT(_paidWins, 0) << "so little was played that the books prove nothing";
    }

private:
    bool Chance(double probability) { return std::bernoulli_distribution(probability)(_random); }
    double Between(double from, double to) { return std::uniform_real_distribution(from, to)(_random); }
    double LogUniform(double from, double to) { return std::exp(Between(std::log(from), std::log(to))); }

    template <class T>
    T OneOf(const std::vector<T>& options) {
        return options[_random() % options.size()];
    }

    /// What the level being won pays, before an advertisement multiplies it.
    static double WinMoney() { return levels().levelWinMoney(); }

    /// Everything that the player has been granted: in hand, on its way, or spent on skins.
    static double Wealth() {
        double wealth = money();
        World::current().ForEach<MoneySoaking>([&](Entity, const MoneySoaking& payment) {
            constexpr int Coins = 20;
            wealth += payment.totalIncome -
                      std::nearbyint(payment.moneyChunksCompleted * payment.totalIncome / Coins);
        });
        const auto& skins = Controller::Require<MoneySkinController>();
        for (int owned = 1; owned < skins.unlockedSkinsCount(); ++owned)
            wealth += skins.GetSkinPrice(owned);
        return wealth;
    }

    /// What a start must make of a world as it is now.
    struct Books {
        double wealth = 0;
        bool winUnpaid = false;
        double winMoney = 0;
    };

    void OpenBooks() {
        _wealth = Wealth();
        _levelsPlayed = levels().levelsPlayed();
        _winUnpaid = false;
    }

    /// Called in the middle of a frame too, as the world is saved.
    Books BooksNow() const {
        const double wealth = Wealth();
        const bool won = _winUnpaid || levels().levelsPlayed() != _levelsPlayed;
        // A payment that began earlier in the frame is that win's.
        return {wealth, won && wealth == _wealth, WinMoney()};
    }

    void CheckBooks() {
        _winUnpaid |= std::exchange(_levelsPlayed, levels().levelsPlayed()) != levels().levelsPlayed();
        const double gain = Wealth() - std::exchange(_wealth, Wealth());
        ASSERT_GE(money(), 0);
        if (gain == 0)
            return;
        ASSERT_THAT(gain, testing::AnyOf(WinMoney(), 2 * WinMoney(), 3 * WinMoney()));
        ASSERT_TRUE(std::exchange(_winUnpaid, false)) << "a payment without a win, in frame " << _frames;
        ++_paidWins;
    }

    void RunFrame(double seconds) {
        ++_frames;
        StepOnce(seconds * 1s);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "in frame " << _frames;
        CheckBooks();
        // Its buttons grant money and log errors on purpose.
        if (DebugPanel::instance()->shown())
            DebugPanel::instance()->SetShown(false);
    }

    /// One finger for each point, all down and up within the next frame.
    void QueueTaps(const std::vector<Vector2>& points) {
        for (const auto action : {PointerInput::Action::Down, PointerInput::Action::Up}) {
            for (int finger = 0; finger < std::ssize(points); ++finger)
                platform.input.queued.emplace_back(PointerInput{action, finger, points[finger]});
        }
    }

    void TapButtons(int count) {
        const std::vector<Button*> buttons = Scene::FindAll<Button>();
        std::vector<Vector2> points;
        for (int i = 0; i < count && !buttons.empty(); ++i)
            points.push_back(OneOf(buttons)->rectTransform().screenRect().center());
        QueueTaps(points);
    }

    enum class Leaving { quit, kill, pauseThenKill };

    /// The next start goes on from the last save: a win that it holds unpaid is paid then, exactly once.
    void Restart(Leaving leaving) {
        platform.input.queued.clear();
        if (leaving == Leaving::pauseThenKill)
            Send(PauseInput{true});
        if (leaving == Leaving::quit)
            Send(QuitInput{});
        const Books saved = _saved;
        Kill();
        Driver::Restart();
        OpenBooks();
        EXPECT_EQ(_wealth, saved.wealth + (saved.winUnpaid ? saved.winMoney : 0))
            << "after the start in frame " << _frames << (saved.winUnpaid ? ", with a win unpaid" : "");
        if (saved.winUnpaid)
            ++_paidWins;
    }

    void RestartSomehow() { Restart(OneOf<Leaving>({Leaving::quit, Leaving::kill, Leaving::pauseThenKill})); }

    void CarryRacersOn() {
        const float finish = racers().levelConfig()->GetSegment(levels().currLocationInd()).size() - 1.0f;
        World::current().ForEach<PlayerInLevel>([&](Entity, PlayerInLevel& racer) {
            racer.x = std::max<float>(racer.x, finish - Between(0, 2));
        });
    }

    void DoSomething() {
        const Vector2 screen = platform.display.pixels;
        if (Chance(0.2))
            TapButtons(Chance(0.3) ? 3 : 1);
        else if (Chance(0.05))
            QueueTaps({screen * Vector2(Between(0, 1), Between(0, 1))});

        if (Chance(0.03) && levels().isPlaying())
            CarryRacersOn();
        if (Chance(0.01))
            DebugSettings::instance().SetTimeSpeed(OneOf<float>({0.25f, 1, 1, 2, 8}));
        if (Chance(0.03))
            GameTime::SetPause(Chance(0.2));
        if (Chance(0.01))
            platform.input.queued.emplace_back(PauseInput{Chance(0.5)});
        if (Chance(0.005))
            platform.display.pixels = OneOf<Vector2Int>({{540, 960}, {960, 540}, {1170, 2532}, {700, 700}});
        if (Chance(0.005))
            AdsSettings::instance().mockedAdsSimulateNoAds = Chance(0.3);
        if (Chance(0.002))
            AdsSettings::instance().typeInBuild() = OneOf(Utils::EnumValues<AdSourceType>());
        // Most often where a win may be lost.
        if (Chance(levels().state() == Level::State::win ? 0.01 : 0.002))
            RestartSomehow();
    }

    /// With nothing but the buttons on screen.
    void FindTheWayToARace() {
        for (int tries = 0; tries < 2000 && !HasFailure(); ++tries) {
            if (levels().isPlaying() && !Windows::anyShown() && IsShown("Race/Run"))
                return;
            TapButtons(1);
            RunFrame(0.25);
        }
        ADD_FAILURE() << "there is no way on from frame " << _frames;
    }

    std::mt19937 _random{static_cast<unsigned>(GetParam())};
    int _frames = 0;
    double _wealth = 0;
    int _levelsPlayed = 0;
    bool _winUnpaid = false;
    Books _saved;
    int _paidWins = 0;
};

TEST_P(RandomPlayer, BreaksNothing) {
    Play(2'500);
}
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayer, testing::Range(1, 5));

/// A million frames in all; README.md says how to run it.
class Marathon : public RandomPlayer {};

TEST_P(Marathon, DISABLED_BreaksNothing) {
    Play(25'000);
    // Its seeds are spread over processes that run for many minutes, and a brief run names none that passed.
    std::cout << "Marathon seed " << GetParam() << (HasFailure() ? " failed" : " passed") << std::endl;
}
INSTANTIATE_TEST_SUITE_P(Seeds, Marathon, testing::Range(100, 140));

} // namespace
} // namespace Testing
