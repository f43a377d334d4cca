#include "services/haptics/Haptic.h"

#include "core/prefs/PrefsUtils.h"
#include "engine/base/Log.h"
#include "engine/ports/Device.h"
#include "services/haptics/AndroidVibration.h"

namespace VantorelTools {

namespace {

bool RunsOn(RuntimePlatform platform) {
    return ports().device->facts().platform == platform;
}

} // namespace

void Haptic::Vibrate(HapticType type) {
    if (settings().log) {
        Log::Info("Haptic.Vibrate({0}) called (enabled={1}). Is haptic enabled: {2}", EnumName(type), on(),
                  available());
    }
    if (!on())
        return;
    if (RunsOn(RuntimePlatform::Android))
        Internal::AndroidVibration::Vibrate(GetAndroidMS(type));
    else
        ports().vibrator->Play(Vibration::Impact{HapticTypeUtils::ToIOSType(type)});
}

void Haptic::Vibrate() {
    Vibrate(settings().defaultType);
}

bool Haptic::on() {
    return available() && PrefsUtils::GetBool(PrefsKey, true);
}

void Haptic::SetOn(bool value) {
    PrefsUtils::SetBool(PrefsKey, value);
}

bool Haptic::available() {
    if (RunsOn(RuntimePlatform::Android))
        return Internal::AndroidVibration::HasVibrator();
    return RunsOn(RuntimePlatform::IPhone) && ports().vibrator->facts().supportsImpact;
}

HapticSettings& Haptic::settings() {
    return HapticSettings::instance();
}

int Haptic::GetAndroidMS(HapticType type) {
    return 40 + 10 * HapticTypeUtils::ToIOSType(type);
}

int HapticTypeUtils::ToIOSType(HapticType type) {
    if (type == HapticType::Light)
        return 0;
    return type == HapticType::Medium ? 1 : 2;
}

} // namespace VantorelTools
