/*
 * Plays the skin shop and the reward window as a player would, by tapping buttons and reading
 * texts, and compares the outcome with the skin controllers and the balance. SkinShop opens the
 * shop before each test. ProgressSkins wraps the normal game setup, so that its own controller and
 * skins join the real game, and reaches the reward window by skipping ahead.
 */
#include "ECSGame/skins/views/RewardProgressWindow.h"
#include "ECSGame/skins/views/SkinsWindow.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/config/EconomyConfigs.h"
#include "scenes/kit/Controls.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

class SkinShop : public GameTest {
protected:
    SkinShop() {
        StartGame();
        Tap("Skins");
        WaitFor("SkinsWindow");
    }

    static MoneySkinController& skins() { return Controller::Require<MoneySkinController>(); }
    static SkinItemView& Slot(int ind) {
        return *Shown("Slots").GetComponentsInChildren<SkinItemView>().at(ind);
    }
    // Slots are told apart by index, so they are tapped by their place on the screen.
    void TapSlot(int ind) { TapAt(RectTransform::Of(Slot(ind).object()).screenRect().center()); }
};

TEST_F(SkinShop, SellsOnlyAtFullPriceAndUntilNothingIsLeft) {
    const auto& prices = *TarquenMoneySkinConfig::instance();
    // One unit short of the price, so the tap below must buy nothing and the button must stay
    // disabled.
    TarquenRoot::instance()->money->SetStartMoney(prices.priceBase - 1);
    Tap("Unlock");
    EXPECT_FALSE(Shown("Unlock").RequireComponent<Button>().interactable());

    constexpr double Savings = 100'000;
    TarquenRoot::instance()->money->SetStartMoney(Savings);
    Step();
    int spent = 0;
    for (int bought = 0; bought < 8; ++bought) {
        // The price grows by priceMul with each purchase: priceBase at first, priceBase + 2 ×
        // priceMul for the third. The eighth purchase empties the shop, and the savings must cover
        // the sum of them all.
        const int price = prices.priceBase + prices.priceMul * bought;
        EXPECT_EQ(TextOf("Price"), std::to_string(price));
        Tap("Unlock");
        spent += price;
    }
    EXPECT_FALSE(IsShown("Unlock") || IsShown("Locked"));
    EXPECT_EQ(money(), Savings - spent);
}

TEST_F(SkinShop, OnlyAnOwnedSkinCanBePutOnAndThePreviewGoesWithTheWindow) {
    // Slot 4 is not owned yet, so tapping it must leave skin 0 on.
    TapSlot(4);
    EXPECT_EQ(skins().activeSkinInd(), 0);

    TarquenRoot::instance()->money->SetStartMoney(TarquenMoneySkinConfig::instance()->priceBase);
    Step();
    Tap("Unlock");
    // Buying puts the new skin on at once, so the active index tells which one was sold; the test
    // does not assume a certain slot.
    const int bought = skins().activeSkinInd();
    EXPECT_TRUE(Slot(bought).selectionParent->activeSelf());
    TapSlot(0);
    EXPECT_EQ(skins().activeSkinInd(), 0);
    EXPECT_FALSE(Slot(bought).selectionParent->activeSelf());

    EXPECT_TRUE(IsShown("PreviewCamera"));
    Tap("Close");
    EXPECT_TRUE(IsShown("Menu") && !IsShown("PreviewCamera"));
}

TEST_F(SkinShop, ArrowsPointOnlyWhereThereIsAPage) {
    const auto frame = Kit::Group(Shown("SkinsWindow"), "Pages").Size(100, 100);
    const auto arrows = frame.With<ScrollArrowsView>();
    arrows->scrollRect = frame.With<ScrollRect>();
    arrows->scrollRect->horizontal = true;
    // The content is twice as wide as the frame, which makes two pages, so each of the two
    // positions is an end with a single way to go.
    arrows->scrollRect->content = Kit::Group(frame, "Content").Size(200, 100);
    arrows->arrowLeft = Kit::FlatButton(frame, "Left", "");
    arrows->arrowRight = Kit::FlatButton(frame, "Right", "");
    for (const bool atEnd : {false, true}) {
        // The flag serves as the horizontal position: 0 is the left end and 1 the right.
        arrows->scrollRect->SetNormalizedPosition({atEnd, 1});
        Step();
        EXPECT_EQ(arrows->arrowLeft->interactable(), atEnd);
        EXPECT_EQ(arrows->arrowRight->interactable(), !atEnd);
    }
    // Switching the arrows off must hide them and stop the scrolling as well.
    arrows->SetEnabled(false);
    EXPECT_FALSE(IsShown("Pages/Left") || arrows->scrollRect->enabled());
}

class Backgrounds : public ProgressSkinController {
    int GetPercentsPerLevel() const override { return 20; }

    BOOST_DESCRIBE_CLASS(Backgrounds, (ProgressSkinController), (), (), ())
};

/// The game as it would be with three progress skins, the first of them owned.
class ProgressSkins : public GameTest {
protected:
    ProgressSkins() {
        ApplicationSetup setup = GameSetup();
        // The old callback is captured by value before the member is overwritten. A wrapper that
        // read the member instead would end up calling itself. The scene below is wrapped in the
        // same way.
        setup.registerContent = [registerGame = setup.registerContent] {
            registerGame();
            TypeScope("Testing").Add<Backgrounds>();
        };
        setup.scenes = {[buildGame = setup.scenes.front()] {
            auto& items = SceneObject::Create("Backgrounds").AddComponent<ProgressSkinsViewConfig>().items;
            items.resize(3, {{Sprite::Load("star-plain")}, Sprite::Load("star")});
            items.front().startUnlocked = true;
            buildGame();
        }};
        StartGame(setup);
        AdsManager::instance()->SetSourceType(AdSourceType::omitShowingAndSuccess);
    }

    static Backgrounds& skins() { return Controller::Require<Backgrounds>(); }

    void Win() {
        SkipToReward();
        RewardProgressWindow::Show();
    }
};

TEST_F(ProgressSkins, WinFillsThePictureAndEachButtonLeadsBackToTheMenu) {
    Win();
    WaitFor("MultiplyProgress");
    // The button to go on comes later than the one to multiply, so it must still be absent here.
    EXPECT_FALSE(IsShown("Next"));
    EXPECT_EQ(TextOf("Percent"), "20%");
    EXPECT_FLOAT_EQ(Shown("Filled").RequireComponent<Image>().fillAmount(), 0.2f);
    WaitFor("Replay");
    // Replaying stays on level 1 but keeps the progress of the win, so the second win brings it
    // from 20 to 40 percent.
    Tap("Replay");
    EXPECT_EQ(TextOf("LevelName"), "LEVEL 1");

    Win();
    WaitFor("Next");
    Tap("Next");
    EXPECT_EQ(TextOf("LevelName"), "LEVEL 2");
    EXPECT_EQ(skins().percents(), 40);
}

TEST_F(ProgressSkins, FullProgressOffersTheSkinWhichIsDeclinedOrTaken) {
    // A win adds 20, so starting from 90 it fills the bar and the window offers the skin.
    skins().GiveProgress(90);
    Win();
    WaitFor("Decline");
    Tap("Decline");
    EXPECT_EQ(TextOf("LevelName"), "LEVEL 2");
    // The declined skin 1 stays locked and the offer moves on to skin 2, which is why 2 is the one
    // worn at the end.
    EXPECT_TRUE(skins().IsLocked(1));

    Win();
    WaitFor("MultiplyProgress");
    // A plain win would bring only 20 percent; this button fills the bar, so the skin can be
    // taken, and taking it sets the progress back to zero.
    Tap("MultiplyProgress");
    WaitFor("TakeSkin");
    Tap("TakeSkin");
    EXPECT_EQ(TextOf("LevelName"), "LEVEL 3");
    EXPECT_EQ(skins().activeSkinInd(), 2);
    EXPECT_EQ(skins().percents(), 0);
}

} // namespace
} // namespace Testing
