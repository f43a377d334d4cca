#include "ECSGame/levels/WinnableLocationsController.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/locations/LocationsView.h"
#include "ECSGame/money/PlayerMoneyController.h"
#include "utils/Hash.h"
#include "utils/math/Numbers.h"

namespace VantorelTools {

namespace {

using enum Level::State;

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
    _winPaymentStarted = false;
    Event<>& paymentEnded = Require<PlayerMoneyController>().onSoakingEnded();
    paymentEnded.Unsubscribe(_paymentEndedListener);
    _paymentEndedListener = paymentEnded.Subscribe([this] { OnPaymentEnded(); });

    if (state() != win)
        return;
    // Paid at once rather than with coins, since the coin effect may not be awake yet.
    PlayerMoneyController& money = Require<PlayerMoneyController>();
    if (!money.shouldSoak())
        money.AddMoney(levelWinMoney(), false);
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
    manager().Get<Level>(e()) = {result, Utils::TruncateToInt(levelsPlayed() + 1.0)};
    // A payment of an earlier win may still be landing; its end must not settle this one.
    _winPaymentStarted = false;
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

void WinnableLocationsController::ContinueAfterLose() {
    if (state() == lose)
        SetState(playing);
}

void WinnableLocationsController::GoToMenu() {
    if (state() == inMenu)
        return;
    SetState(inMenu);
    OnMatchLeft();
}

void WinnableLocationsController::OnMatchLeft() {
    TellEveryone(&ILocationLeave::OnLocationLeave);
}

void WinnableLocationsController::GiveWinMoney(double multiplier) {
    Require<PlayerMoneyController>().AddMoneySoaked(multiplier * levelWinMoney(), 1, CurrencyType::Soft);
    _winPaymentStarted = state() == win;
}

void WinnableLocationsController::OnPaymentEnded() {
    if (_winPaymentStarted && !Require<PlayerMoneyController>().shouldSoak())
        SettleWin();
}

void WinnableLocationsController::SettleWin() {
    _winPaymentStarted = false;
    if (state() != win)
        return;
    ChangeLocation();
    GoToMenu();
}

int LevelBasedController::GetPrefabInd(int locationInd) const {
    const int count = locationsCount();
    if (locationInd < count)
        return locationInd;
    const auto hash =
        static_cast<std::int32_t>(Utils::ToHash(static_cast<std::uint64_t>(levelsSalt()) + locationInd));
    // In 64 bits, where the most negative hash has an absolute value too.
    const std::int64_t magnitude = std::abs(std::int64_t{hash});
    return count == 0 ? Utils::TruncateToInt(magnitude) : static_cast<int>(magnitude % count);
}

bool LevelBasedController::canChangePrivate() const {
    return state() == lose || state() == win;
}

} // namespace VantorelTools
