/*
 * Reports game events to outside services and keeps two persistent counters. A level event goes
 * out twice, as a named event to the social network and as a progression status to the analytics
 * port, while other events take only the first way. The counters have no copy in memory here: each
 * change reads or overwrites the stored preference.
 */
#include "game/services/HCAnalyticsManager.h"

#include "engine/ports/Analytics.h"
#include "engine/reflection/TypeOf.h"
#include "engine/resources/Preferences.h"

#include <limits>

namespace Tarquen::HCAnalyticsManager {

namespace {

void SendLevelEvent(const std::string& eventName, ProgressionStatus status, const std::string& levelNumber) {
    SendFB(eventName, {{"level number", levelNumber}});
    ports().analytics->SendProgression(status, levelNumber);
}

} // namespace

void LevelStart(const std::string& levelNumber) {
    // This counts starts, not distinct levels, so playing a level again adds one more.
    IncAndSaveCounters(CountersType::level_count);
    SendLevelEvent("Level started", ProgressionStatus::Start, levelNumber);
}

void LevelFinish(const std::string& levelNumber) {
    // Only a finish clears this counter; LevelFailed leaves it as it is.
    ResetCounters(CountersType::continue_count);
    SendLevelEvent("Level finished", ProgressionStatus::Complete, levelNumber);
}

void LevelFailed(const std::string& levelNumber) {
    SendLevelEvent("Level failed", ProgressionStatus::Fail, levelNumber);
}

void SkinBought(int ind) {
    SendFB("Skin bought", {{"skin index", std::to_string(ind)}});
}

void SendFB(const std::string& eventName,
            const std::vector<std::pair<std::string, std::string>>& parameters) {
    ports().socialEvents->LogAppEvent(eventName, {parameters.begin(), parameters.end()});
}

int LoadCounters(CountersType counter) {
    // The enumerator's name is the storage key, so renaming one would leave its saved count
    // behind.
    return Preferences::GetInt(EnumName(counter));
}

void ResetCounters(CountersType counter) {
    Preferences::SetInt(EnumName(counter), 0);
}

void IncAndSaveCounters(CountersType counter) {
    // The count stays at the largest int once it gets there, because adding one would overflow.
    if (const int count = LoadCounters(counter); count < std::numeric_limits<int>::max())
        Preferences::SetInt(EnumName(counter), count + 1);
}

} // namespace Tarquen::HCAnalyticsManager
