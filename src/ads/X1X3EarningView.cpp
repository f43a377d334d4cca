/*
 * Shows a reward beside its multiplied form and reports which one the player took. The plain
 * button reports at once, the other only after its advertisement has been watched successfully.
 */
#include "ads/X1X3EarningView.h"

#include "utils/scene/SafeSetters.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

void X1X3EarningView::Show(double amount, Callbacks callbacks, double multiplier) {
    _callbacks = std::move(callbacks);
    _multiplier = multiplier;
    Utils::SetTextSafe(x1Amount, Utils::ToShownMoney(amount, dollarSign));
    // An amount of 100 with multiplier 2.5 shows 100 and 250, labelled X2.5.
    Utils::SetTextSafe(x3Amount, Utils::ToShownMoney(amount * multiplier, dollarSign));
    Utils::SetTextSafe(x3Multiplier, fmt::format("X{0}", multiplier));
}

void X1X3EarningView::Awake() {
    if (x3Button)
        x3Button->SubscribeAdWatched(*this, [this] { OnPressed(true); });
    if (x1Button)
        x1Button->onClick().Subscribe(*this, [this] { OnPressed(false); });
}

void X1X3EarningView::OnPressed(bool multiplied) {
    // A copy, because a callback may show the next offer.
    const Callbacks callbacks = _callbacks;
    // Both callbacks are empty until the first Show, so an earlier press does nothing. When both
    // are set, the multiplier is reported before the flag.
    if (callbacks.onPressedMultiplier)
        callbacks.onPressedMultiplier(multiplied ? _multiplier : 1);
    if (callbacks.onPressedMultiplied)
        callbacks.onPressedMultiplied(multiplied);
}

} // namespace VantorelTools
