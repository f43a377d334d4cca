/*
 * Keeps the balance on the player's entity and changes it through SetBalance. A payment arrives at
 * once through AddMoney, or in chunks: AddMoneySoaked creates an entity that UpdateSoaking takes
 * through burst, flight and payment, with each soft-currency chunk passing through AddMoney.
 * Regular payments also enter a session history, from which UpdateIncome derives the income a
 * minute. The static instance is set in OnInited, so it is null before that.
 */
#include "ECSGame/money/PlayerMoneyController.h"

#include "ECSGame/locations/LocationsController.h"
#include "ECSGame/money/PlayerController.h"
#include "ECSGame/money/views/MoneySoakEffect.h"
#include "ECSGame/time/DurableProcess.h"
#include "engine/base/Log.h"
#include "utils/math/Numbers.h"

#include <deque>

namespace VantorelTools {

namespace {

Static<PlayerMoneyController*> running;
Static<std::deque<PlayerMoneyController::RegularIncomeHistoryItem>> currSessionHistory;

PlayerMoney& Wallet() {
    return World::current().Get<PlayerMoney>(PlayerController::entity());
}

/// A balance that is not finite would make the save a broken one.
void SetBalance(double amount) {
    constexpr double Limit = std::numeric_limits<double>::max();
    // NaN leaves the balance as it was, and an infinite amount becomes the largest finite double
    // of the same sign.
    if (!std::isnan(amount))
        Wallet().amount = std::clamp(amount, -Limit, Limit);
}

} // namespace

void PlayerMoneyController::Annotate(Annotations<PlayerMoneyController>& annotations) {
    annotations.Add(UpdateAfter(TypeOf<PlayerController>));
}

PlayerMoneyController* PlayerMoneyController::instance() {
    return *running;
}

const Ref<MoneySoakEffect>& PlayerMoneyController::soakView() {
    return MoneySoakEffect::instance();
}

PlayerMoney PlayerMoneyController::GetData() {
    return Wallet();
}

void PlayerMoneyController::InitDefault() {
    ECSUtils::AddComponent(PlayerController::entity(), PlayerMoney{});
}

void PlayerMoneyController::CheckLoadedWorld() {
    using Utils::IsSane;
    Demand(ECSUtils::GetSingleEntity<PlayerMoney>() == PlayerController::entity(),
           "the money is the player's");
    Demand(IsSane(amount()), "the money is finite");
    manager().ForEach<IncomeMultiplier>([](Entity, const IncomeMultiplier& income) {
        Demand(IsSane(income.multiplier), "a multiplier of income is finite");
    });
    manager().ForEach<MoneySoaking>([](Entity e, const MoneySoaking& soaking) {
        DurableProcess& timer = World::current().Get<DurableProcess>(e);
        Demand(IsSane(soaking.totalIncome), "a payment is finite");
        Demand(IsSane(timer.remaining()), "a payment comes to an end");
        // Written as a negated comparison so that a NaN speed also counts as stopped.
        if (timer.paused || !(timer.speed() > 0)) {
            // It pays the chunks that it would have paid, in their usual rhythm, and nothing twice.
            Log::Error("The save holds a coin payment of {0} that had stopped (paused: {1}, speed: {2}); it "
                       "goes on at the usual speed",
                       soaking.totalIncome, timer.paused, timer.speed());
            timer.paused = false;
            timer.SetSpeed(1);
        }
    });
}

void PlayerMoneyController::OnInited() {
    running = this;
    // The history is not saved, so the balance stands in for it, spread evenly over its length.
    currSessionHistory->clear();
    // The default 30 and 10 seconds give 3 entries, each holding a third of the balance. The lower
    // bound of 1 keeps the divisions by count valid.
    const int count = std::max(1, Utils::RoundToInt(HistoryLength() / IncomeUpdateInterval()));
    for (int i = 0; i < count; ++i) {
        const float age = static_cast<float>(i) / count * HistoryLength();
        currSessionHistory->push_back({GameTime::time() - age, GetData().amount / count});
    }
}

void PlayerMoneyController::SetStartMoney(double amount) {
    SetBalance(amount);
}

void PlayerMoneyController::AddMoney(double income, bool regular) {
    // Multipliers apply at the moment of paying, so a soaked payment can gain or lose one between
    // two of its chunks.
    const double multiplied = incomeMultiplier() * income;
    SetBalance(amount() + multiplied);
    if (regular)
        currSessionHistory->push_back({GameTime::time(), multiplied});
}

void PlayerMoneyController::PayMoney(double pay, const std::optional<std::string>& reason) {
    // Raised before the balance changes, so a listener that reads amount() sees the same old
    // balance that it is passed.
    _onMoneySpent.Raise(pay, amount(), reason);
    SetBalance(amount() - pay);
}

void PlayerMoneyController::DebugMultiply(double multiplier) {
    SetBalance(amount() > 0 ? amount() * multiplier : 1);
}

Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration) {
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier}, DurableProcess::Create(duration, 0, true));
}

PlayerMoneyController::RunningMultiplier PlayerMoneyController::GetIncomeMultiplierDuration() {
    RunningMultiplier all;
    manager().ForEach<IncomeMultiplier, DurableProcess>(
        [&](Entity e, const IncomeMultiplier& one, const DurableProcess& timer) {
            if (timer.finished())
                return ECSUtils::RemoveEntity(e);
            // Multipliers combine as a product, the duration as the minimum: x2 for 30 seconds and
            // x3 for 10 give x6 for 10 seconds, after which x2 remains.
            all = {all.multiplier * one.multiplier, std::min(all.duration, timer.remaining())};
        });
    return all;
}

Entity PlayerMoneyController::AddMoneySoaked(double income, double additionalMultiplier,
                                             CurrencyType currency, float delay) {
    const LocationsController* locations = Get<LocationsController>();
    const double usual = locations ? locations->multiplier() : 1;
    // The flag tells whether the payment beats the location's usual multiplier; the small margin
    // keeps rounding errors from counting. With a usual 2, a combined 2 gives 1 and no bonus, a
    // combined 4 gives 2 and a bonus. additionalMultiplier serves only this flag and does not
    // change the income.
    const bool bonus = incomeMultiplier() * additionalMultiplier / usual > 1.001f;
    // A delay of 2 starts the timer at -2, so the burst phase begins when it reaches 0.
    return ECSUtils::CreateEntity(MoneySoaking{.currency = currency, .totalIncome = income, .bonus = bonus},
                                  DurableProcess::Create(soakView()->explosionDuration, -delay));
}

bool PlayerMoneyController::shouldSoak() const {
    return manager().Count(TypeOf<MoneySoaking>()) > 0;
}

void PlayerMoneyController::OnUpdate() {
    manager().ForEach<PlayerMoney>([this](Entity, PlayerMoney& money) { UpdateIncome(money); });
    manager().ForEach<MoneySoaking, DurableProcess>(
        std::bind_front(&PlayerMoneyController::UpdateSoaking, this));
}

void PlayerMoneyController::UpdateIncome(PlayerMoney& money) {
    auto& history = *currSessionHistory;
    while (!history.empty() && GameTime::time() > history.front().time + HistoryLength())
        history.pop_front();

    money.remainingToUpdate -= deltaTime();
    if (money.remainingToUpdate > 0)
        return;
    money.remainingToUpdate = IncomeUpdateInterval();

    // Newer payments weigh more; the weights average half the history's length.
    double weighted = 0;
    for (const RegularIncomeHistoryItem& item : history)
        weighted += item.amount * (HistoryLength() - std::trunc(GameTime::time() - item.time));
    // With the default 30 seconds, a payment of 10 made just now weighs 30 and adds 60 * 300 / 15
    // / 30 = 40 a minute. At 15 seconds old it adds 20, the plain average.
    const double perMinute = 60 * weighted / (HistoryLength() / 2) / HistoryLength();
    money.income = Utils::IsSane(perMinute) ? perMinute : 0;
}

// Handles at most one phase or chunk per update, so a long frame delays the payment but skips no
// chunk.
void PlayerMoneyController::UpdateSoaking(Entity e, MoneySoaking& soaking, DurableProcess& timer) {
    using enum MoneySoaking::State;
    if (!timer.finished())
        return;
    const MoneySoakEffect& effect = *soakView();
    if (soaking.state == Explosion) {
        soaking.state = FirstAddingDelay;
        // One launch interval is taken off because the next phase waits that long before the first
        // chunk. Together they last particleFlyDuration, so the first chunk is paid as the first
        // coin lands.
        timer = DurableProcess::Create(effect.particleFlyDuration - effect.timeBetweenParticlesLaunch());
        return;
    }
    if (soaking.state == FirstAddingDelay) {
        soaking.state = AddingMoney;
        timer = DurableProcess::Create(effect.timeBetweenParticlesLaunch());
        return;
    }

    // Rounding the running total, not each chunk, makes the chunks add up to the rounded whole.
    const int chunks = effect.particlesCount();
    // A total of 10 in 4 chunks runs through 2.5, 5, 7.5 and 10, which round to 2, 5, 8 and 10 in
    // the default rounding mode, so the chunks are 2, 3, 3 and 2.
    const auto paidAfter = [&](int count) { return std::nearbyint(count * soaking.totalIncome / chunks); };
    // A count beyond the range, for example after the effect's particle count has shrunk, is
    // pulled back to the last chunk, so the payment still ends.
    const int done = std::clamp(soaking.moneyChunksCompleted, 0, chunks - 1);
    soaking.moneyChunksCompleted = done + 1;
    timer.elapsed = 0;
    // Hard currency goes through the same phases and ends the same way, but adds nothing to the
    // balance. Passing false keeps the chunks out of the income history.
    if (soaking.currency == CurrencyType::Soft)
        AddMoney(paidAfter(done + 1) - paidAfter(done), false);
    if (soaking.moneyChunksCompleted >= chunks) {
        // Raised while the entity still exists, so listeners can read its payment data.
        _onSoakingEnded.Raise(e);
        ECSUtils::RemoveEntity(e);
    }
}

} // namespace VantorelTools
