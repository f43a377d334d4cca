#pragma once

#include "utils/Framework.h"

#include <boost/describe.hpp>

namespace VantorelTools {

/// Only soft currency has a balance.
enum class CurrencyType { Soft, Hard };
BOOST_DESCRIBE_ENUM(CurrencyType, Soft, Hard)

/// On the player's entity.
struct PlayerMoney {
    double amount = 0;
    /// Regular income a minute, as last computed.
    double income = 0;
    /// Seconds until the income is computed again.
    float remainingToUpdate = 0;

    BOOST_DESCRIBE_CLASS(PlayerMoney, (), (amount, income, remainingToUpdate), (), ())
};

/// Multiplies every payment for as long as the DurableProcess on its entity runs.
struct IncomeMultiplier {
    double multiplier = 0;

    BOOST_DESCRIBE_CLASS(IncomeMultiplier, (), (multiplier), (), ())
};

/// A payment that reaches the balance in chunks, as its coins land; timed by the DurableProcess on its
/// entity. In `Explosion`, a timer that has not yet reached 0 holds the coins' burst back until it does.
struct MoneySoaking {
    enum class State { Explosion, FirstAddingDelay, AddingMoney };
    BOOST_DESCRIBE_NESTED_ENUM(State, Explosion, FirstAddingDelay, AddingMoney)

    State state = State::Explosion;
    CurrencyType currency = CurrencyType::Soft;
    /// Before multipliers.
    double totalIncome = 0;
    int moneyChunksCompleted = 0;
    bool bonus = false;

    BOOST_DESCRIBE_CLASS(MoneySoaking, (), (state, currency, totalIncome, moneyChunksCompleted, bonus), (),
                         ())
};

} // namespace VantorelTools
