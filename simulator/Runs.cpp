/*
 * Plays a run on the game itself through its buttons and windows, and hands each outcome to the
 * RunReport as soon as it is known. Each level goes the same way: win by racing or by the
 * advertisement, wait until the money has been paid, report, spend the balance on skins, then
 * check the game's log. A wait that runs out or a logged error throws, which ends the run at that
 * level.
 */
#include "Runs.h"

#include "ECSGame/skins/MoneySkinController.h"
#include "engine/ui/controls/Button.h"
#include "support/GamePlayer.h"

#include <fmt/format.h>

namespace Simulator {

using namespace Testing;

// A reaction of 0.3 s with seed 2 gives "0.3 s, seed 2"; a run without a reaction has no number to
// show and is named by its advertisements.
std::string Run::name() const {
    return reaction ? fmt::format("{0} s, seed {1}", reaction->count(), seed)
                    : fmt::format("advertisements, seed {0}", seed);
}

namespace {

/// A real phone's frame: short enough that no racer steps over a wall.
constexpr std::chrono::duration<double> FrameTime = 1s / 60.0;

class Playthrough : public GamePlayer {
public:
    Playthrough(const Run& run, RunReport& report) : _run(run), _report(report) {
        frameTime = FrameTime;
        StartGame(GameSetup(), run.seed);
        // The start time is taken from the game's own event, so it is fresh for each race that
        // PlayAll measures.
        levels().onPlay().Subscribe([this] { _playedAt = platform.clock.real; });
    }

    /// What shutting down logs is no figure of the balance.
    ~Playthrough() {
        Kill();
        TakeErrors();
    }

    void PlayAll() {
        const auto& skins = Controller::Require<MoneySkinController>();
        _report.Started(skins.skinsCount() - skins.unlockedSkinsCount());
        for (int level = 1; level <= _run.levels; ++level) {
            // The reward is a difference of balances: read before the win, and again after the
            // payment but before BuySkins spends any of it.
            const double before = money();
            LevelResult result{.level = level};
            if (_run.watchesAds()) {
                SkipToReward();
                WatchAd();
            } else {
                Race(*_run.reaction);
                // Taken as soon as Race returns, so that the wait for the win window does not
                // count as racing time.
                result.seconds = platform.clock.real - _playedAt;
                result.stars = levels().winStarsCount();
                WaitFor("Win/Next");
                Tap("Next");
            }
            WaitForPayment();
            result.reward = money() - before;
            _report.Level(result);
            BuySkins(level);
            CheckErrors();
        }
    }

private:
    static bool paying() { return TarquenRoot::instance()->money->shouldSoak(); }

    void WatchAd() {
        // The button can be on screen before it accepts a press, so the wait is for interactable
        // and lasts at most 5 s.
        if (!StepUntil([] { return Shown("MultiplyReward").RequireComponent<Button>().interactable(); }, 5s))
            throw InvalidOperationError("no advertisement is offered");
        Tap("MultiplyReward");
        WaitFor("Complete");
        Tap("Complete");
    }

    void WaitForPayment() {
        WaitFor("Menu");
        if (!StepUntil([] { return !paying(); }))
            throw InvalidOperationError("the win is never paid");
    }

    /// Buys through the skins window as soon as the balance allows.
    void BuySkins(int level) {
        const auto& skins = Controller::Require<MoneySkinController>();
        if (!skins.buySkinAvailable())
            return;
        Tap("Skins");
        while (skins.buySkinAvailable()) {
            WaitFor("Unlock");
            // Read before the tap, because the purchase moves nextSkinPrice() on to another skin.
            const SkinPurchase purchase{.level = level, .price = static_cast<double>(skins.nextSkinPrice())};
            Tap("Unlock");
            _report.SkinBought(purchase);
        }
        Tap("SkinsWindow/Close");
        WaitFor("Menu");
    }

    void CheckErrors() {
        // Errors are taken after every level, so a logged error is blamed on the level that caused
        // it.
        const std::vector<std::string> errors = TakeErrors();
        if (!errors.empty())
            throw InvalidOperationError("the game logged: {0}", errors.front());
    }

    const Run& _run;
    RunReport& _report;
    double _playedAt = 0;
};

} // namespace

void Play(const Run& run, RunReport& report) {
    Playthrough(run, report).PlayAll();
}

} // namespace Simulator
