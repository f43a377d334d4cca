/*
 * Plays the end of a won level. Each time the window is enabled the three buttons are hidden, then
 * Rewarding gives the win's progress, offers more for an advertisement and, a while later, the
 * ways onward. Both coroutines remember the showing they began in and check it after their waits,
 * so that an old one does not act on a newer showing. They share _showingAnim, which makes the
 * win's fill and the advertisement's fill take turns.
 */
#include "ECSGame/skins/views/RewardProgressWindow.h"

#include "ECSGame/skins/views/SkinItemViews.h"
#include "ECSGame/skins/views/UnlockProgressSkinWindow.h"
#include "core/time/AsyncUtils.h"
#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {
namespace {

constexpr float FillSeconds = 0.5f;
/// How long the advertisement is the only offer.
constexpr float OfferSeconds = 1;

} // namespace

std::string RewardProgressWindow::shownText() const {
    return EndLevelWindow::shownText() + "\nCOMPLETED!";
}

void RewardProgressWindow::Awake() {
    if (nextLevelButton)
        nextLevelButton->onClick().Subscribe(*this, &RewardProgressWindow::OnNextLevelPressed);
    if (restartLevelButton)
        restartLevelButton->SubscribeAdWatched(*this, [this] { OnRestartLevelPressed(); });
    if (multiplyRewardButton)
        multiplyRewardButton->SubscribeAdWatched(*this, [this] { OnMultiplyRewardPressed(); });
}

void RewardProgressWindow::OnEnable() {
    EndLevelWindow::OnEnable();
    Utils::SetActiveSafe(restartLevelButton, false);
    Utils::SetActiveSafe(multiplyRewardButton, false);
    Utils::SetActiveSafe(nextLevelButton, false);
    Rewarding();
}

Task<> RewardProgressWindow::Rewarding() {
    const Showing started = showing();
    co_await GivingRewardAnimated(AdType::forWin);
    if (!IsCurrent(started) || !shown())
        co_return;
    Utils::SetActiveSafe(multiplyRewardButton, proposeAds());

    co_await Seconds(OfferSeconds);
    // An advertisement watched during the pause starts another fill. Waiting for it means that
    // unlockAvailable() below already counts the extra progress.
    co_await While([this] { return _showingAnim; });
    if (!IsCurrent(started))
        co_return;
    Utils::SetActiveSafe(restartLevelButton, !controller().unlockAvailable() && proposeAds());
    Utils::SetActiveSafe(nextLevelButton, true);
}

void RewardProgressWindow::OnMultiplyRewardPressed() {
    // Hidden before the reward is given, so that it cannot be claimed twice in one showing.
    Utils::SetActiveSafe(multiplyRewardButton, false);
    GivingRewardAnimated(AdType::forAd);
}

Task<> RewardProgressWindow::GivingRewardAnimated(AdType type) {
    const Showing started = showing();
    co_await While([this] { return _showingAnim; });
    if (!IsCurrent(started))
        co_return;

    // The gain is booked before the animation, so leaving early does not lose it. Clamping ends
    // the fill at full: 90 percent plus 20 runs from 0.9 to 1.
    const float start = controller().progress();
    if (type == AdType::forAd)
        controller().GiveAdProgress();
    else
        controller().GiveWinProgress();
    const float end = controller().progress();

    _showingAnim = true;
    const std::function<void(float)> fill = [=, this](float p) {
        UpdateFillValue(Math::SmoothStep(start, end, p));
    };
    co_await AsyncUtils::SecondsWithProgress(FillSeconds, fill);
    // Cleared before the showing is checked, because another fill may be waiting for it.
    _showingAnim = false;

    // A player who has gone on meanwhile is offered the skin after the next win instead.
    if (IsCurrent(started) && shown() && controller().unlockAvailable())
        UnlockProgressSkinWindow::Show();
}

void RewardProgressWindow::UpdateFillValue(float value) {
    // With no target left the index is -1 and the pictures stay as they are, while the text still
    // changes.
    ProgressSkinItemView::Show(skinIco, skinIcoFilled, controller().skinIndToUnlock(), value);
    Utils::SetTextSafe(progressText, Utils::ToShownPercents(value));
}

} // namespace VantorelTools
