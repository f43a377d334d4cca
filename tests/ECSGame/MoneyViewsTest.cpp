/*
 * Checks how the money views follow the wallet, from the running counter and the flying coins to
 * the multiplier badge. The fixture starts the game for each test. The tests change the wallet,
 * step frames, and then read the shown texts or the particles, where a startSize of zero marks a
 * coin that has landed.
 */
#include "ECSGame/money/views/IncomeMultiplierView.h"
#include "ECSGame/money/views/MoneySoakEffect.h"
#include "ads/AdsManager.h"
#include "scenes/kit/Kit.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class MoneyViews : public GameTest {
protected:
    MoneyViews() { StartGame(); }

    static PlayerMoneyController& wallet() { return *PlayerMoneyController::instance(); }
    static MoneySoakEffect& effect() { return *MoneySoakEffect::instance(); }

    static auto landedCoins() {
        return std::ranges::count(effect().particleSystem->particles(), 0, &Particle::startSize);
    }
};

TEST_F(MoneyViews, CounterRunsAfterTheBalanceInGameTimeAndHardCurrencyStaysAtZero) {
    const auto hard = Kit::Label(Shown("Interface"), "Hard", "");
    hard.With<HardCurrencyView>()->money = hard;
    PlayerMoneyView::instance()->income = Kit::Label(Shown("Interface"), "Income", "");
    wallet().AddMoney(900, false);
    // After 50 ms the counter is halfway to 900. The paused frames must leave it there, and the
    // frames after the pause finish the run.
    StepOnce(50ms);
    EXPECT_EQ(TextOf("Money"), "$450");
    GameTime::Pause();
    Step(5);
    EXPECT_EQ(TextOf("Money"), "$450");
    GameTime::Unpause();
    Step(5);
    EXPECT_EQ(TextOf("Money"), "$900");
    EXPECT_EQ(TextOf("Income"), "+$0 /min");
    EXPECT_EQ(TextOf("Hard"), "0");
}

TEST_F(MoneyViews, CoinsLandOnTheCounterInStepWithThePayment) {
    // Short frames let the loop below stop close to the moment when the tenth coin lands.
    frameTime = 1s / 60.0;
    wallet().AddMoneySoaked(20, 1, CurrencyType::Soft);
    ASSERT_TRUE(StepUntil([] { return landedCoins() == 10; }));
    // With ten of the coins landed, about half of the 20 must have been paid.
    EXPECT_NEAR(money(), 10, 3);

    const ParticleSystem& coins = *effect().particleSystem;
    // Particle positions are local to the system, so they are transformed before being compared
    // with the icon.
    const Vector2 landedAt = coins.object().TransformPoint(coins.particles()[9].position);
    EXPECT_LT(glm::distance(landedAt, CenterOf("Money/Coin")), 2);
    EXPECT_TRUE(PlayerMoneyView::instance()->moneyIcoTween->enabled());
}

TEST_F(MoneyViews, AdvertisementHoldsTheCoinsBackEvenBeyondTheirLifetime) {
    wallet().AddMoneySoaked(20, 1, CurrencyType::Soft);
    ASSERT_TRUE(StepUntil([] { return landedCoins() > 0; }));
    AdsManager::instance()->isShowingAd = true;
    Step(1s);
    EXPECT_LT(landedCoins(), 10);
    // Six seconds behind the advertisement must neither end the effect nor lose coins; once it
    // closes, the full 20 arrives.
    Step(5s);
    EXPECT_TRUE(effect().isPlaying());

    AdsManager::instance()->isShowingAd = false;
    EXPECT_TRUE(StepUntil([] { return !effect().isPlaying(); }, 3s));
    EXPECT_EQ(money(), 20);
}

TEST_F(MoneyViews, MultiplierShowsOnlyWhileOneRuns) {
    const auto view = Kit::Group(Shown("Interface"), "View").With<IncomeMultiplierView>();
    view->activeParent = Kit::Group(view, "Badge");
    view->multiplierLabel = Kit::Label(*view->activeParent, "Factor", "");
    view->remainingTime = Kit::Label(*view->activeParent, "Left", "");
    // The 2.4 seconds left show as "2 s", and the 3 seconds stepped later outlast them, which
    // hides the badge.
    wallet().AddMultiplier(3, 2.4f);
    Step(2);
    EXPECT_EQ(TextOf("Factor") + TextOf("Left"), "x3(2 s)");
    Step(3s);
    EXPECT_FALSE(IsShown("View/Badge"));
}

} // namespace
} // namespace Testing
