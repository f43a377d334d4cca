/*
 * UpdateView drives the badge: a change from shown to hidden triggers the closing animation and
 * starts a countdown, which Update finishes by deactivating the object.
 */
#include "ui/widgets/MultiplierButtonView.h"

#include "engine/app/Time.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

float MultiplierButtonView::deactivationDuraton() const {
    if (!deactivationClip)
        throw NullError("{0} has no deactivation clip", object().name());
    return deactivationClip->length;
}

void MultiplierButtonView::UpdateView(bool shown, double factor, float elapsed, float duration) {
    const bool wasShown = std::exchange(_shown, shown);
    // Only the first hidden call starts the countdown; later ones find wasShown false and leave it
    // running.
    if (wasShown && !shown) {
        _hidingRemainingTime = deactivationDuraton();
        _isHiding = true;
        animator->SetTrigger(FinishAnimTrigger);
    }
    object().SetActive(shown || _isHiding);
    if (!shown)
        return;

    if (!wasShown) {
        animator->SetTrigger(StartAnimTrigger);
        animator->Advance(0);
    }
    multiplier->SetText(fmt::format("x{0}", Utils::RoundToInt(factor)));
    if (remainingTimeFill)
        remainingTimeFill->SetFillAmount(elapsed / duration);
    // When the badge is shown again while closing, the countdown must be dropped, or Update would
    // deactivate it.
    _isHiding = false;
}

void MultiplierButtonView::Update() {
    if (!_isHiding)
        return;
    _hidingRemainingTime -= Time::deltaTime();
    if (_hidingRemainingTime <= 0) {
        _isHiding = false;
        object().SetActive(false);
    }
}

} // namespace VantorelTools
