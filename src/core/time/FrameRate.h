#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

class FrameRateSettings : public SettingsScriptable<FrameRateSettings> {
public:
    bool defaultFPSEnabled = true;
    int defaultFPS = 60;

    BOOST_DESCRIBE_CLASS(FrameRateSettings, (SettingsScriptable<FrameRateSettings>),
                         (defaultFPSEnabled, defaultFPS), (), ())
};

namespace FrameRate {

inline constexpr int HighFPS = 60;
inline constexpr int LowFPS = 30;

const FrameRateSettings& config();

/// Applies the stored target frame rate, or else the configured one.
void Init();

} // namespace FrameRate
} // namespace VantorelTools
