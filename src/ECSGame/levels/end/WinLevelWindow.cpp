#include "ECSGame/levels/end/WinLevelWindow.h"

#include "ECSGame/money/views/MoneySoakEffect.h"
#include "core/time/AsyncUtils.h"
#include "services/haptics/Haptic.h"
#include "utils/Collections.h"
#include "utils/RandomUtils.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {
namespace {

constexpr float SecondsPerStar = 0.5f;
constexpr float SecondsUntilMultiplied = 0.25f;
constexpr float SecondsShowingMultiplied = 1;
constexpr int FramesAfterCoins = 3;

} // namespace

void WinLevelWindow::Show() {
    const Ref<WinLevelWindow> window = Windows::Get<WinLevelWindow>({}, true);
    window->ShowAfter(window->showingDelay);
}

bool WinLevelWindow::moneySoakIsPlaying() {
    return MoneySoakEffect::instance()->isPlaying();
}

std::string WinLevelWindow::shownText() const {
    return EndLevelWindow::shownText() + "\nCOMPLETED!";
}

void WinLevelWindow::Awake() {
    if (nextLevelButton)
        nextLevelButton->onClick().Subscribe(*this, &WinLevelWindow::NextPressed);
    if (xAdRewardForButton)
        xAdRewardForButton->SubscribeAdWatched(*this, [this] { OnXRewardAdWatched(); });
}

void WinLevelWindow::OnEnable() {
    _rewardClaimed = false;
    ResetStars();
    EndLevelWindow::OnEnable();
    OfferAd();
    LightingStars();
}

void WinLevelWindow::ResetStars() {
    if (std::ssize(stars) != MaxStarsCount) {
        const auto found = starsParent->GetComponentsInChildren<StarView>(Inactive::Include);
        stars.assign(found.begin(), found.end());
    }
    for (const Ref<StarView>& star : stars)
        star->SetState(false);
}

void WinLevelWindow::OfferAd() {
    _xRewardForAd = Utils::Chance(levelsController().levelWinX3Chance()) ? 3 : 2;
    Utils::SetActiveSafe(xAdRewardForButton, true);
    Utils::SetTextSafe(xAdRewardTitle, fmt::format(fmt::runtime(xAdRewardText), _xRewardForAd));
}

Task<> WinLevelWindow::ShowingReward() {
    rewardView->SetReward(levelsController().levelWinMoney());
    co_return;
}

Task<> WinLevelWindow::LightingStars() {
    const Showing started = showing();
    buttonsParent->SetActive(false);
    co_await ShowingReward();
    co_await Seconds(starsAppearanceDelay);
    if (!IsCurrent(started))
        co_return;
    Haptic::Vibrate(HapticType::Light);

    for (int i = 0; i < MaxStarsCount; ++i) {
        Utils::At(stars, i)->SetState(i < levelsController().winStarsCount());
        co_await Seconds(SecondsPerStar);
        if (!IsCurrent(started))
            co_return;
        Haptic::Vibrate(HapticType::Medium);
    }
    buttonsParent->SetActive(!_rewardClaimed);
}

bool WinLevelWindow::ClaimReward() {
    if (!IsCurrent(showing()) || std::exchange(_rewardClaimed, true))
        return false;
    buttonsParent->SetActive(false);
    return true;
}

void WinLevelWindow::NextPressed() {
    // The advertisement may take a moment to cover the button, and will claim the reward itself.
    const bool adUnderWay = AdsManager::instance() && AdsManager::instance()->isShowingAd;
    if (!adUnderWay && ClaimReward()) {
        levelsController().GiveWinMoney(1);
        ShowNextWindow();
    }
}

void WinLevelWindow::OnXRewardAdWatched() {
    if (ClaimReward())
        PayingForAd();
}

Task<> WinLevelWindow::PayingForAd() {
    const Showing started = showing();
    // Paid now, so that whenever the game is left from here on, the save holds the multiple; the coins wait
    // until the multiplied reward has been shown.
    levelsController().GiveWinMoney(_xRewardForAd, SecondsUntilMultiplied + SecondsShowingMultiplied);
    const double multiplied = static_cast<double>(levelsController().levelWinMoney()) * _xRewardForAd;
    Utils::SetActiveSafe(xAdRewardForButton, false);
    rewardView->PlayTween();

    co_await Seconds(SecondsUntilMultiplied);
    if (!IsCurrent(started))
        co_return;
    rewardView->SetReward(multiplied);
    co_await ShowNextWindow();
}

Task<> WinLevelWindow::ShowNextWindow() {
    const Showing started = showing();

    // The last chunk of the payment moves the level on. After long frames it lands after the last coin,
    // and a long frame can take the payment past its explosion unseen, and then no coins ever fly.
    const auto settled = [] { return levelsController().state() != Level::State::win; };
    co_await Until([&] { return !IsCurrent(started) || moneySoakIsPlaying() || settled(); });
    co_await While([&] { return IsCurrent(started) && (moneySoakIsPlaying() || !settled()); });
    co_await AsyncUtils::FramesCount(FramesAfterCoins);
    if (IsCurrent(started))
        LeaveForNextLevel(*this);
}

} // namespace VantorelTools
