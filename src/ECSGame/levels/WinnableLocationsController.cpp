/*
 * Drives a level through menu, play and its end, with the state kept in the Level component on the
 * controller's entity. During play, OnUpdate asks for the outcome, and End records it and detaches
 * the payments of earlier wins. GiveWinMoney marks the payment of a win with an Id, and once the
 * money controller reports the end of a marked payment, SettleWin changes the location and returns
 * to the menu. OnInited settles a world that was loaded in the won state.
 */
#include "ECSGame/levels/WinnableLocationsController.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/entities/IdsController.h"
#include "ECSGame/locations/LocationsView.h"
#include "ECSGame/money/PlayerMoneyController.h"
#include "utils/Hash.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

namespace {

using enum Level::State;

/// Whether the payment is the one of the win in the world.
bool IsWinPayment(Entity payment) {
    return ECSUtils::HasComponent<Id>(payment);
}

bool WinPaymentUnderWay() {
    bool found = false;
    World::current().ForEach<MoneySoaking, Id>([&](Entity, const MoneySoaking&, const Id&) { found = true; });
    return found;
}

/// The payments that still land belong to no win in the world any more.
void ForgetWinPayments() {
    World::current().ForEach<MoneySoaking, Id>(
        [](Entity payment, const MoneySoaking&, const Id&) { ECSUtils::RemoveComponent<Id>(payment); });
}

template <class Listener>
void TellEveryone(void (Listener::*news)()) {
    const auto tell = [news](Listener& listener) { (listener.*news)(); };
    Controller::root().ForEachController<Listener>(tell);
    Controller::root().ForEachViewController<Listener>(tell);
    Utils::IterateInterfacesInScene<Listener>(tell);
}

} // namespace

const Ref<LocationsView>& WinnableLocationsController::view() {
    return LocationsView::instance();
}

// Returns a copy, so changes have to be written through the manager, as SetState and End do.
Level WinnableLocationsController::data() const {
    return ECSUtils::Get<Level>(e());
}

int WinnableLocationsController::locationsCount() const {
    return view()->locationsCount();
}

void WinnableLocationsController::InitDefault() {
    LocationsController::InitDefault();
    ECSUtils::AddComponent(e(), Level{});
}

void WinnableLocationsController::CheckLoadedWorld() {
    LocationsController::CheckLoadedWorld();
    Demand(ECSUtils::GetSingleEntity<Level>() == e(), "the level's state lies with its index");
}

void WinnableLocationsController::OnInited() {
    PlayerMoneyController& money = Require<PlayerMoneyController>();
    Event<Entity>& paymentEnded = money.onSoakingEnded();
    // Dropping the earlier listener first keeps a repeated OnInited from leaving two subscribed.
    paymentEnded.Unsubscribe(_paymentEndedListener);
    _paymentEndedListener = paymentEnded.Subscribe([this](Entity payment) { OnPaymentEnded(payment); });

    if (state() != win)
        return;
    // Paid at once rather than with coins, since the coin effect may not be awake yet.
    if (!WinPaymentUnderWay())
        money.AddMoney(levelWinMoney(), false);
    // A payment still under way is not cancelled: SettleWin only takes its id off, so its later
    // end settles nothing.
    SettleWin();
}

void WinnableLocationsController::OnUpdate() {
    if (!isPlaying())
        return;
    const Outcome outcome = CheckWinLose();
    if (outcome.lose)
        DoLose();
    else if (outcome.win)
        DoWin();
}

void WinnableLocationsController::SetState(Level::State state) {
    manager().Get<Level>(e()).state = state;
}

void WinnableLocationsController::Play() {
    if (state() != inMenu)
        return;
    SetState(playing);
    TellEveryone(&ILocationPlay::OnLocationPlay);
}

bool WinnableLocationsController::End(Level::State result) {
    if (!isPlaying())
        return false;
    // State and count are replaced together. The sum is formed in double, where even the largest
    // int plus one is exact, before it is turned back into an int.
    manager().Get<Level>(e()) = {result, Utils::TruncateToInt(levelsPlayed() + 1.0)};
    // A payment of an earlier win may still be landing; its end must not settle this one.
    ForgetWinPayments();
    return true;
}

void WinnableLocationsController::DoWin() {
    if (End(win))
        OnWin();
}

void WinnableLocationsController::DoLose() {
    if (End(lose))
        OnLose();
}

// The loss stays counted in levelsPlayed, so a level that is lost, continued and then won adds 2.
void WinnableLocationsController::ContinueAfterLose() {
    if (state() == lose)
        SetState(playing);
}

void WinnableLocationsController::GoToMenu() {
    if (state() == inMenu)
        return;
    // Set before the listeners are told, so they already find the menu state, and a call to
    // GoToMenu from one of them returns at once.
    SetState(inMenu);
    OnMatchLeft();
}

void WinnableLocationsController::OnMatchLeft() {
    TellEveryone(&ILocationLeave::OnLocationLeave);
}

void WinnableLocationsController::GiveWinMoney(double multiplier, float delay) {
    const Entity payment = Require<PlayerMoneyController>().AddMoneySoaked(multiplier * levelWinMoney(), 1,
                                                                           CurrencyType::Soft, delay);
    // The presence of an Id is the whole mark; its value is not compared when the payment ends.
    if (state() == win)
        ECSUtils::AddComponent(payment, IdsController::CreateId());
}

void WinnableLocationsController::OnPaymentEnded(Entity payment) {
    if (IsWinPayment(payment))
        SettleWin();
}

void WinnableLocationsController::SettleWin() {
    if (state() != win)
        return;
    ForgetWinPayments();
    // The location changes while the level is still won, because LevelBasedController's
    // canChangePrivate is true only in the won and lost states, and GoToMenu ends them.
    ChangeLocation();
    GoToMenu();
}

// Indices below the count map to themselves. Beyond it, the hash of salt plus index chooses: with
// 10 templates and a hash of -37, the magnitude 37 gives template 7.
int LevelBasedController::GetPrefabInd(int locationInd) const {
    const int count = locationsCount();
    if (locationInd < count)
        return locationInd;
    const auto hash =
        static_cast<std::int32_t>(Utils::ToHash(static_cast<std::uint64_t>(levelsSalt()) + locationInd));
    // In 64 bits, where the most negative hash has an absolute value too.
    const std::int64_t magnitude = std::abs(std::int64_t{hash});
    // With no templates the remainder would be a division by zero, so the magnitude itself is
    // returned.
    return count == 0 ? Utils::TruncateToInt(magnitude) : static_cast<int>(magnitude % count);
}

bool LevelBasedController::canChangePrivate() const {
    return state() == lose || state() == win;
}

} // namespace VantorelTools
