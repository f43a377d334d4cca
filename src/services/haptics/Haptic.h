#pragma once

#include "core/settings/SettingsScriptable.h"

namespace VantorelTools {

enum class HapticType { Light, Medium, Heavy };
BOOST_DESCRIBE_ENUM(HapticType, Light, Medium, Heavy)

class HapticSettings : public SettingsScriptable<HapticSettings> {
public:
    /// For authoring tools; the game goes by the device.
    bool availableInEditor = true;
    bool log = false;
    HapticType defaultType = HapticType::Medium;

    BOOST_DESCRIBE_CLASS(HapticSettings, (SettingsScriptable<HapticSettings>),
                         (availableInEditor, log, defaultType), (), ())
};

/// Short vibrations, where the device can and the player wants them.
namespace Haptic {

inline constexpr const char* PrefsKey = "VibroOn";

void Vibrate(HapticType type);
void Vibrate();

/// Reads false while there is nothing to vibrate with, but the choice is stored all the same.
bool on();
void SetOn(bool value);

bool available();
HapticSettings& settings();

int GetAndroidMS(HapticType type);

inline bool SpecialCaseForOldIPhone(HapticType) {
    return false;
}

} // namespace Haptic

namespace HapticTypeUtils {

/// The impact style.
int ToIOSType(HapticType type);

} // namespace HapticTypeUtils
} // namespace VantorelTools
