/*
 * Presses Escape in a running game and checks what it does to whatever window is on top. The
 * fixture starts the game once per test. Each press is followed by 300 ms of game time, so the
 * checks see the state after that time, not the instant of the press.
 */
#include "ads/simulated/VideoAdNativeWindow.h"
#include "services/notifications/AskPermissionNativeWindow.h"
#include "support/GameTest.h"
#include "ui/windows/MessageWindow.h"

namespace Testing {
namespace {

class BackKey : public GameTest {
protected:
    BackKey() { StartGame(); }

    void PressBack() {
        PressKey(Key::Escape);
        Step(300ms);
    }
};

TEST_F(BackKey, ClosesTheWindowOnTopAsItsCloseButtonWouldButNeverTheMenu) {
    PressBack();
    EXPECT_TRUE(IsShown("Menu"));
    for (const std::string window : {"Skins", "Settings"}) {
        Tap("Menu/" + window);
        WaitFor(window + "Window");
        PressBack();
        EXPECT_FALSE(IsShown(window + "Window"));
        EXPECT_TRUE(IsShown("Menu"));
    }

    // Two layers show that one press closes one window: the first takes the message, the second
    // the skins, and the third meets the bare menu and must leave it.
    Tap("Menu/Skins");
    MessageWindow::Show("Over the skins");
    WaitFor("MessageWindow");
    PressBack();
    EXPECT_TRUE(IsShown("SkinsWindow") && !IsShown("MessageWindow"));
    PressBack();
    PressBack();
    EXPECT_TRUE(IsShown("Menu"));

    Tap("Play");
    PressBack();
    EXPECT_TRUE(levels().isPlaying() && IsShown("Race"));
}

TEST_F(BackKey, RefusesASystemDialogButAnUnskippableVideoAndTheConsentStay) {
    const Task<bool> permission = AskPermissionNativeWindow::Ask();
    WaitFor("AskPermissionNativeWindow");
    PressBack();
    EXPECT_FALSE(IsShown("AskPermissionNativeWindow"));
    EXPECT_EQ(permission.result(), false);

    // The skins window is opened under the video so that a press falling through the video would
    // show as a closed window.
    Tap("Menu/Skins");
    std::optional<bool> rewarded;
    RewardedNativeWindow::Show([&](bool watched) { rewarded = watched; });
    WaitFor("RewardedNativeWindow");
    PressBack();
    EXPECT_TRUE(IsShown("RewardedNativeWindow") && IsShown("SkinsWindow"));
    EXPECT_FALSE(rewarded);
    Tap("Complete");
    EXPECT_EQ(rewarded, true);
    PressBack();

    platform.adMediation.Start(ConsentDialogState::Applies);
    WaitFor("GDPRWindow");
    PressBack();
    EXPECT_TRUE(IsShown("GDPRWindow") && running());
    EXPECT_TRUE(platform.adMediation.consents.empty());
}

} // namespace
} // namespace Testing
