/*
 * Ties a button to one kind of advertisement. Refresh polls availability to set the button and its
 * two parents, while a press raises its own signal, checks availability again and starts the show.
 * The end of the show comes back through a Reporting callback, which raises the finish signal.
 */
#include "ads/WatchAdButtonView.h"

#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

bool WatchAdButtonView::available() const {
    if (!ads() || ads()->isShowingAd)
        return false;
    return type == AdType::Interstitial ? ads()->interstitial().available() : ads()->rewarded().available();
}

void WatchAdButtonView::OnWatchPressed() {
    _onWatchAdPressed.Raise();
    // Asked again after the signal, because a listener may have just started an advertisement, or
    // the last Refresh may be out of date.
    if (!available())
        return;
    if (type == AdType::Interstitial)
        InterstitialShow();
    else
        RewardedShow();
}

void WatchAdButtonView::SubscribeAdWatched(const Object& owner, std::function<void()> onWatched) {
    // The lambda takes a bool, so this call picks the other overload and does not recurse.
    SubscribeAdWatched(owner, [onWatched](bool success) {
        if (success)
            onWatched();
    });
}

void WatchAdButtonView::SubscribeAdWatched(const Object& owner, std::function<void(bool)> onWatchFinished) {
    _onWatchFinished.Subscribe(owner, std::move(onWatchFinished));
}

void WatchAdButtonView::SubscribeWatchAdPressed(const Object& owner, std::function<void()> onWatchAdPressed) {
    _onWatchAdPressed.Subscribe(owner, std::move(onWatchAdPressed));
}

void WatchAdButtonView::Awake() {
    if (button)
        button->onClick().Subscribe(*this, &WatchAdButtonView::OnWatchPressed);
}

void WatchAdButtonView::Refresh() {
    const bool canShow = available();
    if (button)
        button->SetInteractable(canShow);
    Utils::SetActiveSafe(availableParent, canShow);
    Utils::SetActiveSafe(notAvailableParent, !canShow);
}

void WatchAdButtonView::InterstitialShow() {
    // An interstitial gives no result, so its end counts as watched.
    ads()->interstitial().Show(Reporting(true));
}

void WatchAdButtonView::RewardedShow() {
    ads()->rewarded().Show([watched = Reporting(true), failed = Reporting(false)](bool success) {
        success ? watched() : failed();
    });
}

std::function<void()> WatchAdButtonView::Reporting(bool success) {
    // Holds a Ref and not a bare this, because the show can outlast the button.
    return [self = Ref(this), success] {
        if (self)
            self->_onWatchFinished.Raise(success);
    };
}

} // namespace VantorelTools
