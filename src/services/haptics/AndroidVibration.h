#pragma once

#include "engine/ports/Vibrator.h"
#include "utils/Framework.h"

#include <string>

/// Android's vibrator, across the API levels. On any other platform it has no vibrator.
namespace VantorelTools::Internal::AndroidVibration {

enum class logLevel { Disabled, Info, Warning };

/// Which of its own messages are logged; each level adds to the one before.
logLevel& LogLevel();

/// Asks the device what it can do, once. Every other operation does so first.
void Initialize();

bool HasVibrator();
bool HasAmplitudeControl();

/// All zero below API level 29.
PredefinedVibrations predefinedEffects();

/// An amplitude is 1 to 255; -1 is the strongest and 0 the device's default.
void Vibrate(std::int64_t milliseconds, int amplitude = -1, bool cancel = false);

/// `amplitudes` is empty, or has one entry for each duration; there 0 is a pause.
void Vibrate(const Vibration::Pattern& pattern, std::vector<int> amplitudes = {}, bool cancel = false);

void VibratePredefined(int effectId, bool cancel = false);
void Cancel();

/// From milliseconds separated by commas; anything else is a FormatError.
Vibration::Pattern ParsePattern(std::string_view text);

} // namespace VantorelTools::Internal::AndroidVibration
