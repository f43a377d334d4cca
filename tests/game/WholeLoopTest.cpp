/*
 * Plays the game from menu to race to win window and back, and checks that a win is paid exactly
 * once and leads to the next level. Tests reach the reward by racing or by skipping to it, then
 * press on, watch an advertisement, or leave the game at an awkward moment. Payment lands in parts
 * while coins fly, so balances are compared through ExpectMenu, which waits until paying is over.
 * Expected sums come from RewardOf and so follow the configured economy.
 */
#include "ECSGame/ECS_SAVE_MIGRATION/Serialization.h"
#include "ECSGame/levels/MainMenuWindow.h"
#include "ECSGame/skins/MoneySkinController.h"
#include "engine/app/Time.h"
#include "engine/resources/Templates.h"
#include "game/config/EconomyConfigs.h"
#include "game/windows/TarquenWinLevelWindow.h"
#include "support/GameTest.h"
#include "ui/windows/MessageWindow.h"
#include "ui/windows/YesNoWindow.h"

namespace Testing {
namespace {

class WholeLoop : public GameTest {
protected:
    WholeLoop() { StartGame(); }

    static TarquenWinLevelWindow& window() { return *Window::Get<TarquenWinLevelWindow>(); }
    /// What winning the level, counted from 1, pays before an advertisement multiplies it.
    static int RewardOf(int level) {
        const auto& money = *MoneyConfig::instance();
        // Level 1 pays the bare base, level 3 the base plus twice the coefficient.
        return money.levelWinMoneyBase + money.levelWinMoneyCoef * (level - 1);
    }
    static bool paying() { return TarquenRoot::instance()->money->shouldSoak(); }
    static bool offerIsUsable() { return Shown("MultiplyReward").RequireComponent<Button>().interactable(); }

    /// The ways of leaving the game that let it save first.
    std::vector<std::pair<const char*, std::function<void()>>> Interruptions() {
        return {
            {"quit", [this] { Quit(); }},
            {"pause, then kill",
             [this] {
                 Send(PauseInput{true});
                 Kill();
             }},
        };
    }

    /// Wins the next level while the payment of the one before still lands, as after a window that moved
    /// on before the last chunk.
    void WinWhileAnEarlierPaymentLands() {
        SkipToReward();
        Tap("Next");
        // Moves on by hand while the first win is still being paid; the assertion after it
        // confirms that the two really overlap.
        LeaveForNextLevel(window());
        ASSERT_TRUE(paying());
        Tap("Play");
        levels().DoWin();
    }

    void RaceToReward() {
        Race();
        WaitFor("Win/Next");
    }

    void EndAdWith(std::string_view button) {
        WaitFor(button);
        Tap(button);
    }

    void ExpectMenu(std::string_view levelName, double balance) {
        WaitFor("Menu");
        // The balance grows while the payment lands, so it is compared only after the end. The
        // name expected is that of the level to be played next.
        ASSERT_TRUE(StepUntil([] { return !paying(); }));
        Step(300ms);
        EXPECT_EQ(TextOf("Menu/LevelName"), levelName);
        EXPECT_EQ(money(), balance);
        EXPECT_EQ(TextOf("Money"), fmt::format("${0}", balance));
    }
};

TEST_F(WholeLoop, FiveLevelsWithAdvertisementsAPurchaseAndARestartPayExactly) {
    RaceToReward();
    EXPECT_EQ(TextOf("Win/Headline"), "LEVEL 1\nCOMPLETED!");
    EXPECT_EQ(TextOf("Reward"), std::to_string(RewardOf(1)));
    Tap("Next");
    double balance = RewardOf(1);
    ExpectMenu("LEVEL 2", balance);

    // A watched advertisement.
    RaceToReward();
    const int multiplier = TextOf("MultiplyReward") == "Get x3" ? 3 : 2;
    Tap("MultiplyReward");
    EndAdWith("Complete");
    Step(500ms);
    EXPECT_EQ(TextOf("Reward"), std::to_string(RewardOf(2) * multiplier));
    EXPECT_EQ(money(), balance);
    // The multiplied reward stays a second on its own before the coins burst.
    EXPECT_FALSE(StepUntil(WinLevelWindow::moneySoakIsPlaying, 600ms));
    // The 500 ms stepped above count too: the coins burst between 1.1 and 1.4 seconds after the
    // advertisement ends.
    EXPECT_TRUE(StepUntil(WinLevelWindow::moneySoakIsPlaying, 300ms));
    ExpectMenu("LEVEL 3", balance += RewardOf(2) * multiplier);

    // A failed one.
    RaceToReward();
    Tap("MultiplyReward");
    EndAdWith("Fail");
    Step(2s);
    EXPECT_EQ(money(), balance);
    // The failed advertisement paid nothing, but the plain reward is still there for Next to pay.
    Tap("Next");
    ExpectMenu("LEVEL 4", balance += RewardOf(3));

    const int price = TarquenMoneySkinConfig::instance()->priceBase;
    ASSERT_GE(balance, price) << "three wins should buy the first skin";
    Tap("Skins");
    WaitFor("Unlock");
    Tap("Unlock");
    const int bought = Controller::Require<MoneySkinController>().activeSkinInd();
    EXPECT_NE(bought, 0);
    Tap("SkinsWindow/Close");
    ExpectMenu("LEVEL 4", balance -= price);

    // None to be had.
    AdsSettings::instance().mockedAdsSimulateNoAds = true;
    RaceToReward();
    EXPECT_FALSE(offerIsUsable());
    // Tapping the unusable offer must change nothing: Next still works and pays the single reward.
    Tap("MultiplyReward");
    Tap("Next");
    ExpectMenu("LEVEL 5", balance += RewardOf(4));

    // The game is closed while the coins are landing.
    RaceToReward();
    Tap("Next");
    // Stops with more than a fifth but less than four fifths of the reward landed. After the
    // restart the menu must show all of it, neither the part alone nor the part added to the
    // whole.
    ASSERT_TRUE(StepUntil([&] { return money() > balance + RewardOf(5) / 5; }));
    ASSERT_LT(money(), balance + RewardOf(5) * 4 / 5);
    Restart();
    ExpectMenu("LEVEL 6", balance += RewardOf(5));
    EXPECT_EQ(racers().player().skinInd, bought);
}

TEST_F(WholeLoop, AWinInterruptedOnItsWayToTheMenuIsPaidOnceAndMovesOn) {
    const auto win = [this] {
        Tap("Play");
        levels().DoWin();
    };
    const auto payWithCoins = [this] {
        SkipToReward();
        Tap("Next");
        // The save was erased before this round, so the balance starts at 0 and anything above it
        // is the first part of this payment.
        ASSERT_TRUE(StepUntil([] { return paying() && money() > 0; }));
    };
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"before the stars", [&] { ASSERT_TRUE((win(), StepUntil([] { return IsShown("Win"); }))); }},
        {"with the stars",
         [&] {
             win();
             WaitFor("Win");
             Step(1s);
         }},
        {"with the offer", [this] { SkipToReward(); }},
        {"under its advertisement",
         [this] {
             SkipToReward();
             Tap("MultiplyReward");
             WaitFor("Complete");
         }},
        {"during the coins", payWithCoins},
        {"after the last coin",
         [&] {
             payWithCoins();
             ASSERT_TRUE(StepUntil([] { return !paying(); }));
             // The payment is over but the window has not yet left, the last moment at which the
             // move to the next level can be lost.
             ASSERT_TRUE(IsShown("Win"));
         }},
    };
    const double reward = levels().levelWinMoney();
    const std::string save = Serialization::path();
    for (const auto& [moment, reach] : moments) {
        for (const auto& [interruption, interrupt] : Interruptions()) {
            SCOPED_TRACE(fmt::format("{0}, {1}", moment, interruption));
            // Killed before the save is erased, so no running game can write it back; the restart
            // then begins at level 1 with no money.
            Kill();
            platform.files.contents.erase(save);
            Restart();
            WaitFor("Menu");
            reach();
            // The first start has to finish the interrupted win. The second interrupts the game
            // again in the menu and shows that the win is not paid a second time.
            for (int start = 1; start <= 2; ++start) {
                SCOPED_TRACE(fmt::format("start {0}", start));
                interrupt();
                Restart();
                ExpectMenu("LEVEL 2", reward);
            }
        }
    }
}

TEST_F(WholeLoop, AnAdvertisementWatchedToItsEndPaysItsMultipleOnceHoweverSoonTheGameIsLeft) {
    const std::pair<const char*, std::chrono::duration<double>> moments[] = {
        {"as it closes", 0s},
        {"with the multiplied reward shown", 1s},
    };
    for (const int multiple : {2, 3}) {
        for (const auto& [moment, wait] : moments) {
            for (const auto& [interruption, interrupt] : Interruptions()) {
                SCOPED_TRACE(fmt::format("x{0}, {1}, {2}", multiple, moment, interruption));
                SkipToReward();
                // The multiple on offer varies, so levels are won and paid plainly until the
                // wanted one comes up. Level and balance therefore carry over between rounds and
                // are read afresh below.
                while (TextOf("MultiplyReward") != fmt::format("Get x{0}", multiple)) {
                    Tap("Next");
                    WaitFor("Menu");
                    SkipToReward();
                }
                const int level = levels().currLocationInd() + 1;
                // Taken before the advertisement, so the multiplied reward is counted once on top
                // of what was already owned.
                const double balance = money() + RewardOf(level) * multiple;
                Tap("MultiplyReward");
                EndAdWith("Complete");
                Step(wait);
                // Confirms the moment: the offer is used up and the coins have not started, so the
                // game is left before they begin to pay.
                ASSERT_FALSE(IsShown("MultiplyReward") || WinLevelWindow::moneySoakIsPlaying());
                for (int start = 1; start <= 2; ++start) {
                    SCOPED_TRACE(fmt::format("start {0}", start));
                    interrupt();
                    Restart();
                    ExpectMenu(fmt::format("LEVEL {0}", level + 1), balance);
                }
            }
        }
    }
}

TEST_F(WholeLoop, StarsLightOneByOneInGameTimeBeforeTheButtonsAppear) {
    const auto lit = [] {
        // Asks for the window at each call, so the same count serves the second win below.
        return std::ranges::count_if(window().stars,
                                     [](const auto& star) { return star->starParent->activeSelf(); });
    };
    Race();
    ASSERT_TRUE(StepUntil([] { return IsShown("Win"); }));
    EXPECT_EQ(TextOf("Place"), "1st place");
    EXPECT_GT(Shown("Place").localScale().x, 4);
    EXPECT_TRUE(IsShown("Windows/Backdrop"));

    GameTime::Pause();
    // Game time stands still here, so a whole second of steps must light nothing; after Unpause
    // one star comes every 500 ms.
    Step(1s);
    EXPECT_EQ(lit(), 0);
    GameTime::Unpause();
    for (const int expected : {1, 2, 3}) {
        Step(500ms);
        EXPECT_EQ(lit(), expected);
        EXPECT_FALSE(IsShown("Next"));
    }
    EXPECT_EQ(Shown("Place").localScale().x, 1);
    WaitFor("Next");
    Tap("Next");
    WaitFor("Menu");
    EXPECT_FALSE(IsShown("Windows/Backdrop"));

    // This shorter race ends in third place, which earns one star where first place earned three.
    Race(2s);
    WaitFor("Next");
    EXPECT_EQ(lit(), 1);
    EXPECT_EQ(TextOf("Place"), "3rd place");
}

TEST_F(WholeLoop, NextDoesNothingWhileAnAdvertisementIsPendingOrOncePayingHasBegun) {
    SkipToReward();
    Tap("MultiplyReward");
    Tap("Next");
    EndAdWith("Complete");
    // The handlers are called directly, past the buttons, at about 0, 0.7 and 1.4 seconds after
    // the advertisement. That spans the wait before the coins and the payment itself, and the
    // reward must still be multiplied and paid just once.
    for (int press = 0; press < 3; ++press) {
        window().NextPressed();
        window().OnXRewardAdWatched();
        Step(700ms);
    }
    ExpectMenu("LEVEL 2", RewardOf(1) * window().xRewardForAd());
}

TEST_F(WholeLoop, PayoutGoesOnWhenALongFrameSkipsTheCoins) {
    SkipToReward();
    Time::SetTimeScale(8);
    Send(PointerInput{PointerInput::Action::Down, MousePointerId, CenterOf("Next")});
    // The release is queued, not sent, so that the click completes inside the long frame. At scale
    // 8 its 300 ms are 2.4 seconds of game time, enough to pass over the coins.
    platform.input.queued.push_back(PointerInput{PointerInput::Action::Up, MousePointerId, CenterOf("Next")});
    StepOnce(300ms);
    Step();
    ASSERT_TRUE(paying());
    ASSERT_FALSE(WinLevelWindow::moneySoakIsPlaying());
    ExpectMenu("LEVEL 2", RewardOf(1));
}

TEST_F(WholeLoop, TheWinWindowStaysUntilTheLastChunkLandsAfterTheCoins) {
    SkipToReward();
    Tap("Next");
    // The coins fly in real time, and the payment lands in game time, here the slower.
    Time::SetTimeScale(0.25f);
    ASSERT_TRUE(StepUntil(WinLevelWindow::moneySoakIsPlaying));
    ASSERT_TRUE(StepUntil([] { return !WinLevelWindow::moneySoakIsPlaying(); }));
    ASSERT_TRUE(paying());
    while (paying()) {
        Step();
        // The first alternative allows for the step in which the payment ends, when the window may
        // already have gone.
        ASSERT_TRUE(!paying() || (IsShown("Win") && levels().state() == Level::State::win));
    }
    ExpectMenu("LEVEL 2", RewardOf(1));
}

TEST_F(WholeLoop, TheEndOfAnEarlierPaymentLeavesTheNextWinToItsWindow) {
    WinWhileAnEarlierPaymentLands();
    // When the first payment ends it must not close the second win or move its level on.
    ASSERT_TRUE(StepUntil([] { return !paying(); }));
    WaitFor("Win/Next");
    EXPECT_EQ(levels().state(), Level::State::win);
    EXPECT_EQ(TextOf("Reward"), std::to_string(RewardOf(2)));
}

TEST_F(WholeLoop, AWinReachedWhileAnEarlierPaymentLandsIsPaidAfterAQuitOrAKill) {
    double balance = 0;
    for (int level = 1; const auto& [interruption, interrupt] : Interruptions()) {
        SCOPED_TRACE(interruption);
        WinWhileAnEarlierPaymentLands();
        interrupt();
        Restart();
        // Two wins are owed in each round: the first leads to level 3 with rewards 1 and 2, the
        // second to level 5 with 3 and 4 added.
        balance += RewardOf(level) + RewardOf(level + 1);
        level += 2;
        ExpectMenu(fmt::format("LEVEL {0}", level), balance);
    }
}

TEST_F(WholeLoop, WorldResetEndsWhateverTheWinWindowWasAboutToDo) {
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"before it opens",
         [this] {
             Tap("Play");
             levels().DoWin();
             Step(3);
         }},
        {"under an advertisement",
         [this] {
             SkipToReward();
             Tap("MultiplyReward");
         }},
        {"after one",
         [this] {
             SkipToReward();
             window().OnXRewardAdWatched();
         }},
        {"while coins fly",
         [this] {
             SkipToReward();
             Tap("Next");
             Step(1s);
         }},
    };
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        TarquenRoot::instance()->ResetWorld();
        // An advertisement can outlast the reset. Ending it now delivers a late result, which must
        // neither pay nor open a window in the new world.
        if (AdsManager::instance()->isShowingAd)
            EndAdWith("Complete");

        // A sequence that went on would end this race.
        Tap("Play");
        Step(3s);
        EXPECT_TRUE(levels().isPlaying());
        EXPECT_FALSE(Windows::anyShown());
        MainMenuWindow::Show();
        // Level 1 and no money show that nothing of the abandoned win was paid after the reset.
        ExpectMenu("LEVEL 1", 0);
    }
}

TEST_F(WholeLoop, RewardLabelCanCountUpWhileItsTweenPlays) {
    SkipToReward();
    const Task<> counting = window().rewardView->ShowingReward(1000);
    StepOnce(250ms);
    // Halfway at 250 ms, so the count takes about half a second; the tolerance of 1 allows for
    // rounding.
    EXPECT_NEAR(std::stoi(TextOf("Reward")), 500, 1);
    ASSERT_TRUE(StepUntil([&] { return counting.done(); }, 1s));
    EXPECT_EQ(TextOf("Reward"), "1000");
    EXPECT_FALSE(window().rewardView->tween->enabled());
}

TEST_F(WholeLoop, MessageOrQuestionOverTheWinWindowLeavesItOpen) {
    SkipToReward();
    MessageWindow::Show("Hello");
    WaitFor("OK");
    // The message covers the win window, so its Next cannot be tapped until OK is pressed.
    EXPECT_THROW(Tap("Next"), InvalidOperationError);
    Tap("OK");

    const Task<bool> answer = YesNoWindow::Show("Sure?", Templates::Load<YesNoWindow>("YesNoWindow"));
    WaitFor("Yes");
    Tap("Yes");
    EXPECT_TRUE(answer.result());
    Tap("Next");
    ExpectMenu("LEVEL 2", RewardOf(1));
}

TEST_F(WholeLoop, LostLevelGoesOnForAnAdvertisementOrStartsAgain) {
    Tap("Play");
    Step(1s);
    levels().DoLose();
    WaitFor("Lose");
    EXPECT_EQ(TextOf("Lose/Headline"), "LEVEL 1\nFAILED!");
    Tap("Continue");
    EndAdWith("Complete");
    Step();
    EXPECT_TRUE(IsShown("Race") && !IsShown("Lose"));
    // The race goes on from where it was lost and not from the start line.
    EXPECT_GT(racers().player().x, 2);

    levels().DoLose();
    WaitFor("Lose");
    Tap("Restart");
    ExpectMenu("LEVEL 1", 0);
    EXPECT_EQ(racers().player().x, 0);
}

} // namespace
} // namespace Testing
