/*
 * Draws the money counters. Each frame Update passes the last shown number through Approach and
 * hands the result to Show, which remembers it and leaves the text to the virtual ShowValue. The
 * money view runs its income through the same step, with a remembered value of its own.
 */
#include "ECSGame/money/views/CurrencyViews.h"

#include "ECSGame/money/PlayerMoneyController.h"
#include "services/haptics/Haptic.h"
#include "utils/math/Numbers.h"
#include "utils/text/ShownText.h"

namespace VantorelTools {

std::string PlayerCurrencyView::ToShownMoney(double amount, bool dollarSign) {
    return Utils::ToShownMoney(amount, dollarSign);
}

void PlayerCurrencyView::Show(double value) {
    _shownValue = value;
    ShowValue(value);
}

void PlayerCurrencyView::Bump() {
    Haptic::Vibrate();
    moneyIcoTween->PlayOnce();
}

void PlayerCurrencyView::ShowValue(double value) {
    money->SetText(ToShownMoney(value, false));
}

// With addSpeed 10 and a frame of 0.02 s the share is 0.2, so 100 on its way to 1000 steps by 200
// and shows 300. A real value of -1 with 0 shown gives a step of 0.
double PlayerCurrencyView::Approach(double shown, double real) const {
    // The share is taken first, so that a huge balance times a frame of no length is not infinity times 0.
    const double share = addSpeed * GameTime::deltaTime();
    return Utils::MoveTowards(shown, real, std::max(shown, real) * share);
}

double PlayerMoneyView::realValue() const {
    return PlayerMoneyController::GetData().amount;
}

double PlayerMoneyView::realIncome() const {
    return PlayerMoneyController::GetData().income;
}

void PlayerMoneyView::Show(double value, double perMinute) {
    Show(value);
    ShowIncome(perMinute);
}

void PlayerMoneyView::Awake() {
    PlayerCurrencyView::Awake();
    *_moneyInstance = this;
}

void PlayerMoneyView::Update() {
    PlayerCurrencyView::Update();
    ShowIncome(Approach(_shownIncome, realIncome()));
}

void PlayerMoneyView::ShowValue(double value) {
    money->SetText(ToShownMoney(value, dollarSign));
}

void PlayerMoneyView::ShowIncome(double perMinute) {
    _shownIncome = perMinute;
    if (income)
        income->SetText(fmt::format("+{0} /min", ToShownMoney(perMinute, dollarSign)));
}

} // namespace VantorelTools
