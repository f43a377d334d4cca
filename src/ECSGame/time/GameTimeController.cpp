/*
 * Keeps the totals of online and offline time in a single GameTimeData entity. UpdateTime runs
 * once on init and then in every update, and compares the saved wall-clock stamp with the present
 * one. A gap that counts as time away is added to the offline total and handed to the receivers.
 */
#include "ECSGame/time/GameTimeController.h"

#include "ECSGame/entities/ECSUtils.h"
#include "ECSGame/money/PlayerMoneyController.h"
#include "engine/ports/Clock.h"

namespace VantorelTools {

namespace {

constexpr std::int64_t NeverOnline = -1;
constexpr std::int64_t TicksPerSecond = 10'000'000;
// Shifts a count that starts in 1970 to one that starts in year 1, the form in which the stamp is
// saved.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;

std::int64_t UtcTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    return std::chrono::floor<Ticks>(ports().clock->utcNow().time_since_epoch()).count() + TicksAtUnixEpoch;
}

float SecondsBetween(std::int64_t fromTicks, std::int64_t toTicks) {
    // A saved timestamp can be anything, and the difference of two integers could overflow.
    return static_cast<float>(static_cast<long double>(toTicks) - fromTicks) / TicksPerSecond;
}

} // namespace

void GameTimeController::Annotate(Annotations<GameTimeController>& annotations) {
    annotations.Add(UpdateAfter(TypeOf<PlayerMoneyController>));
}

Entity GameTimeController::entity() {
    return ECSUtils::GetSingleEntity<GameTimeData>();
}

float GameTimeController::totalOnlineTime() const {
    return ECSUtils::Get<GameTimeData>(entity()).totalOnlineTime;
}

float GameTimeController::totalOfflineTime() const {
    return ECSUtils::Get<GameTimeData>(entity()).totalOfflineTime;
}

void GameTimeController::InitDefault() {
    // The field's own default is 0, which would read as a real moment, so a new world has to be
    // marked explicitly.
    ECSUtils::CreateEntity(GameTimeData{.lastOnlineTimestamp = NeverOnline});
}

void GameTimeController::UpdateTime(bool initing) {
    const auto handOut = [](float seconds, OfflineType type) {
        root().ForEachController<IOfflineTimeReceiver>(
            [&](IOfflineTimeReceiver& receiver) { receiver.ApplyOfflineTime(seconds, type); });
    };
    ECSUtils::ModifyComponent<GameTimeData>(entity(), [&](GameTimeData& data) {
        data.totalOnlineTime += GameTime::deltaTime();
        _totalTime = data.totalOnlineTime + data.totalOfflineTime;

        const std::int64_t now = UtcTicks();
        // Stores the new stamp and takes the old one in a single step, so the next call measures
        // from here whichever branch follows.
        const std::int64_t last = std::exchange(data.lastOnlineTimestamp, now);
        if (last == NeverOnline)
            return handOut(0, OfflineType::FirstLaunch);
        // The frame's own time already went into totalOnlineTime, so it is taken off here. A stamp
        // 5.02 s old with a frame of 0.02 s leaves 5 s away.
        const float seconds = SecondsBetween(last, now) - GameTime::deltaTime();
        // On init the gap counts however short it is; while running it must exceed the minimum, so
        // ordinary frame jitter is not reported.
        if (initing || seconds > minOfflineSeconds()) {
            data.totalOfflineTime += seconds;
            handOut(seconds, initing ? OfflineType::AppClosed : OfflineType::AppOutOfFocus);
        }
    });
}

} // namespace VantorelTools
