/*
 * Builds two windows about a skin that is earned bit by bit: one shows the progress after a level,
 * the other offers the finished skin. Both show the same prize, a dim picture under a bright one,
 * and give the two images to their window component, which can then swap the pictures and set how
 * much is filled.
 */
#include "ECSGame/skins/views/RewardProgressWindow.h"
#include "ECSGame/skins/views/UnlockProgressSkinWindow.h"
#include "game/services/TarquenWatchAdButtonView.h"
#include "scenes/screens/Screens.h"

namespace Tarquen::Screens {
namespace {

struct Prize {
    Ref<Image> outline;
    Ref<Image> filled;
};

/// The skin's dim picture, over which its bright one rises.
Prize BuildPrize(SceneObject& stage) {
    const auto prize = Kit::Group(stage, "Prize").Size(210, 210).AtPercent(50, 39);
    // Made first and much larger than the prize's 210, so the rays show all around behind the
    // pictures.
    Kit::Sunburst(prize, 520, Palette::Violet.light.WithAlpha(0.4f));
    const auto outline = Kit::Picture(prize, "Outline", "star-plain", Palette::Night);
    const auto filled = Kit::Picture(prize, "Filled", "star");
    // Reveals the bright picture from one end instead of squashing it. Both pictures cover the
    // same square, so at any filling the bright part lies exactly on its dim counterpart.
    filled->SetImageType(Image::Type::FilledVertically);
    return {outline, filled};
}

void BuildRewardProgressWindow(SceneObject& windows) {
    const auto window = NewWindow<RewardProgressWindow>(windows, "RewardProgress");
    const auto stage = Stage(window);
    // Built before the headline and the percentage, so that the wide sunburst is drawn beneath
    // them.
    const Prize prize = BuildPrize(stage);
    window->skinIco = prize.outline;
    window->skinIcoFilled = prize.filled;
    window->shownTextLabel = Headline(stage);
    window->progressText = Kit::Heading(stage, "Percent", "", 56).Size(300, 64).AtPercent(50, 55);

    const auto buttons = Kit::Group(stage, "Buttons");
    // The parent lets the window show or hide all three buttons at once. As it fills the stage,
    // their percentages still count from the whole stage.
    window->buttonsParent = buttons;
    window->multiplyRewardButton = AdButton(buttons, "MultiplyProgress", "Get more").AtPercent(50, 65);
    window->nextLevelButton =
        Kit::Button(buttons, "Next", {.label = "Next", .size = {320, 80}}).AtPercent(50, 75);
    window->restartLevelButton = AdButton(buttons, "Replay", "Replay").AtPercent(50, 85);
}

void BuildUnlockWindow(SceneObject& windows) {
    const auto window = NewWindow<UnlockProgressSkinWindow>(windows, "UnlockProgressSkin");
    const auto stage = Stage(window);
    const Prize prize = BuildPrize(stage);
    window->ico = prize.outline;
    window->icoFilled = prize.filled;
    // The wording is fixed here, so the window gets no reference to the label, unlike the progress
    // window.
    Headline(stage)->SetText("NEW SKIN!");

    window->unlockButton = AdButton(stage, "TakeSkin", "Take it").AtPercent(50, 65);
    const Kit::ButtonLook decline{.label = "No, thanks", .swatch = Palette::Slate, .size = {320, 80}};
    // Declining, by this button or by the back key, just closes the window. The helper hands the
    // button's node back, so the placing and the action can be chained to it.
    Kit::PressedByBackKey(Kit::Button(stage, "Decline", decline))
        .AtPercent(50, 75)
        ->actions.emplace_back(*window, &Window::OnClosePressed);
}

} // namespace

void BuildProgressSkinWindows(SceneObject& windows) {
    BuildRewardProgressWindow(windows);
    BuildUnlockWindow(windows);
}

} // namespace Tarquen::Screens
