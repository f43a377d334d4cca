#pragma once

#include "ECSGame/money/MoneyData.h"
#include "ECSGame/root/Controller.h"

namespace VantorelTools {

class MoneySoakEffect;
struct DurableProcess;

/// Keeps the player's soft currency: earning, spending, the income a minute and its timed multipliers.
class PlayerMoneyController : public Controller {
public:
    struct RegularIncomeHistoryItem {
        float time = 0;
        double amount = 0;
    };

    struct RunningMultiplier {
        double multiplier = 1;
        /// Until the first of them ends; the largest float when none runs.
        float duration = std::numeric_limits<float>::max();
    };

    /// The amount paid, the balance before it, and the reason.
    using OnMoneySpent = Event<double, double, const std::optional<std::string>&>;

    /// Null until the world is ready.
    static PlayerMoneyController* instance();
    static PlayerMoney GetData();
    /// The coin effect, which sets the rhythm of a soaked payment.
    static const Ref<MoneySoakEffect>& soakView();

    double amount() const { return GetData().amount; }
    double income() const { return GetData().income; }

    void SetStartMoney(double amount);
    /// Pays `income` times the multipliers; a regular payment counts towards the income a minute.
    virtual void AddMoney(double income, bool regular);
    /// Pays over the next seconds, in step with the coin effect, whose coins burst after `delay` seconds of
    /// game time; gives the payment's entity.
    Entity AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency, float delay = 0);
    /// Whether a soaked payment is under way.
    bool shouldSoak() const;
    /// Raised in the step in which a soaked payment pays its last chunk, with its entity, which is removed
    /// right after.
    Event<Entity>& onSoakingEnded() { return _onSoakingEnded; }
    void AddExpForMoney(double /*money*/) {}

    /// The caller checks that the player can afford it.
    virtual void PayMoney(double pay, const std::optional<std::string>& reason);
    OnMoneySpent& onMoneySpent() { return _onMoneySpent; }

    /// A balance of 0 or less becomes 1.
    void DebugMultiply(double multiplier);

    /// It also runs out while the game is closed.
    virtual Entity AddMultiplier(double multiplier, float duration);
    virtual double incomeAdditionalMultiplier() const { return 1; }
    /// These three also remove the multipliers that have run out.
    RunningMultiplier GetIncomeMultiplierDuration();
    double GetDurableIncomeMultiplier() { return GetIncomeMultiplierDuration().multiplier; }
    double incomeMultiplier() { return incomeAdditionalMultiplier() * GetDurableIncomeMultiplier(); }

    void InitDefault() override;
    /// A payment that had stopped goes on at its usual speed.
    void CheckLoadedWorld() override;
    void OnInited() override;

    static void Annotate(Annotations<PlayerMoneyController>& annotations);

protected:
    PlayerMoneyController() = default;

    /// In seconds of game time.
    virtual float HistoryLength() const { return 30; }
    virtual float IncomeUpdateInterval() const { return 10; }

    void OnUpdate() override;

private:
    void UpdateIncome(PlayerMoney& money);
    void UpdateSoaking(Entity e, MoneySoaking& soaking, DurableProcess& timer);

    Signal<double, double, const std::optional<std::string>&> _onMoneySpent;
    Signal<Entity> _onSoakingEnded;

    BOOST_DESCRIBE_CLASS(PlayerMoneyController, (Controller), (), (), ())
};

} // namespace VantorelTools
