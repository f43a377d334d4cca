/*
 * Sets the engine's target frame rate from a stored preference that falls back to the configured
 * default; with defaultFPSEnabled off it leaves the rate alone.
 */
#include "core/time/FrameRate.h"

#include "core/prefs/InPrefs.h"
#include "engine/app/Time.h"

namespace VantorelTools::FrameRate {

const FrameRateSettings& config() {
    return FrameRateSettings::instance();
}

void Init() {
    if (config().defaultFPSEnabled)
        Time::SetTargetFrameRate(IntInPrefs("defaultFPSSet", config().defaultFPS));
}

} // namespace VantorelTools::FrameRate
