#pragma once

#include "ads/AdsSource.h"
#include "game/Tarquen.h"

#include <string>
#include <vector>

namespace Tarquen {

/// Each is stored as a preference under its own name.
enum class CountersType { level_count, continue_count };
BOOST_DESCRIBE_ENUM(CountersType, level_count, continue_count)

/// What the game tells the analytics and the social network.
namespace HCAnalyticsManager {

void LevelStart(const std::string& levelNumber);
void LevelFinish(const std::string& levelNumber);
void LevelFailed(const std::string& levelNumber);
void SkinBought(int ind);

void SendFB(const std::string& eventName, const std::vector<std::pair<std::string, std::string>>& parameters);

int LoadCounters(CountersType counter);
void ResetCounters(CountersType counter);
void IncAndSaveCounters(CountersType counter);

// The game reports these moments, but no service is told of them yet.
inline void OnAdPressed(AdType, const std::string& /*placement*/, bool /*available*/) {}
inline void OnAdShowingFinished(AdType, const std::string& /*placement*/, bool /*success*/) {}
inline void OnRateUs(int /*stars*/) {}

} // namespace HCAnalyticsManager
} // namespace Tarquen
