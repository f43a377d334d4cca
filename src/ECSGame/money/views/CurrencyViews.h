#pragma once

#include "engine/base/Static.h"
#include "engine/ui/Text.h"
#include "ui/tweens/TweenInTime.h"

namespace VantorelTools {

/// A counter whose number runs after the real value, in game time.
class PlayerCurrencyView : public Component {
public:
    Ref<Text> money;
    /// How many times the larger of the two values the number may move in a second.
    float addSpeed = 10;
    /// On the icon, which is also where flying coins land.
    Ref<TweenInTime> moneyIcoTween;

    /// The one that was created last.
    static const Ref<PlayerCurrencyView>& instance() { return *_instance; }
    static std::string ToShownMoney(double amount, bool dollarSign);

    virtual double realValue() const = 0;
    double shownValue() const { return _shownValue; }
    void Show(double value);

    /// Reacts to a coin that has landed.
    virtual void Bump();

protected:
    void Awake() override { *_instance = this; }
    void Update() override { Show(Approach(_shownValue, realValue())); }
    virtual void ShowValue(double value);

    /// One frame's step from `shown` towards `real`.
    double Approach(double shown, double real) const;

private:
    static inline Static<Ref<PlayerCurrencyView>> _instance;

    double _shownValue = 0;

    BOOST_DESCRIBE_CLASS(PlayerCurrencyView, (Component), (money, addSpeed, moneyIcoTween), (), ())
};

/// Shows the balance and, when it has a label for it, the income a minute.
class PlayerMoneyView : public PlayerCurrencyView {
public:
    Ref<Text> income;
    bool dollarSign = true;

    static const Ref<PlayerMoneyView>& instance() { return *_moneyInstance; }

    double realValue() const override;
    double realIncome() const;

    using PlayerCurrencyView::Show;
    void Show(double value, double perMinute);

protected:
    void Awake() override;
    void Update() override;
    void ShowValue(double value) override;
    virtual void ShowIncome(double perMinute);

private:
    static inline Static<Ref<PlayerMoneyView>> _moneyInstance;

    double _shownIncome = 0;

    BOOST_DESCRIBE_CLASS(PlayerMoneyView, (PlayerCurrencyView), (income, dollarSign), (), ())
};

/// No hard currency is kept, so this counter stays at 0.
class HardCurrencyView : public PlayerCurrencyView {
public:
    Ref<TweenInTime> notEnoughTween;

    double realValue() const override { return -1; }

    BOOST_DESCRIBE_CLASS(HardCurrencyView, (PlayerCurrencyView), (notEnoughTween), (), ())
};

} // namespace VantorelTools
