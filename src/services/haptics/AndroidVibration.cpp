#include "services/haptics/AndroidVibration.h"

#include "engine/base/Excerpt.h"
#include "engine/base/Log.h"
#include "engine/base/Static.h"
#include "engine/ports/Device.h"
#include "utils/text/StringUtils.h"

#include <fmt/ranges.h>

namespace VantorelTools::Internal::AndroidVibration {

namespace {

constexpr int EffectsApiLevel = 26;
constexpr int PredefinedApiLevel = 29;
constexpr int MaxAmplitude = 255;

Static<logLevel> level;

/// Absent until initialised.
Static<std::optional<VibratorFacts>> device;

void Report(logLevel kind, std::string_view request, std::string_view message) {
    if (*level >= kind)
        Log::Info("{0}{1}", request, message);
}

const VibratorFacts& facts() {
    static constexpr VibratorFacts none;
    Initialize();
    return *device ? **device : none;
}

/// What every request starts with; false when there is nothing to vibrate.
bool Begin(std::string_view request, bool cancel) {
    if (!HasVibrator()) {
        Report(logLevel::Warning, request, *device ? ": Device doesn't have Vibrator" : ": Not initialized");
        return false;
    }
    if (cancel)
        Cancel();
    return true;
}

void Play(std::string_view request, const Vibration::Any& vibration) {
    ports().vibrator->Play(vibration);
    Report(logLevel::Info, request,
           facts().apiLevel < EffectsApiLevel ? ": Legacy called" : ": Effect called");
}

int Strength(int amplitude) {
    return amplitude < 0 ? MaxAmplitude : std::min(amplitude, MaxAmplitude);
}

void WarnOfLostAmplitude(std::string_view request) {
    Report(logLevel::Warning, request, ": Device doesn't have Amplitude Control, but Amplitude was set");
}

} // namespace

logLevel& LogLevel() {
    return level;
}

void Initialize() {
    if (*device || ports().device->facts().platform != RuntimePlatform::Android)
        return;
    device = ports().vibrator->facts();
    Report(logLevel::Info, "", "Vibration component initialized");
}

bool HasVibrator() {
    return facts().serviceFound && facts().hasVibrator;
}

bool HasAmplitudeControl() {
    return HasVibrator() && facts().apiLevel >= EffectsApiLevel && facts().hasAmplitudeControl;
}

PredefinedVibrations predefinedEffects() {
    return facts().apiLevel >= PredefinedApiLevel ? facts().predefined : PredefinedVibrations{};
}

void Vibrate(std::int64_t milliseconds, int amplitude, bool cancel) {
    const std::string request = fmt::format("Vibrate ({0}, {1}, {2})", milliseconds, amplitude, cancel);
    if (!Begin(request, cancel))
        return;
    if (facts().apiLevel < EffectsApiLevel)
        return Play(request, Vibration::Plain{milliseconds});

    int strength = Strength(amplitude);
    if (strength != MaxAmplitude && !HasAmplitudeControl()) {
        WarnOfLostAmplitude(request);
        strength = MaxAmplitude;
    } else if (strength == 0) {
        strength = std::clamp(facts().defaultAmplitude, 1, MaxAmplitude);
    }
    Play(request, Vibration::OneShot{milliseconds, strength});
}

void Vibrate(const Vibration::Pattern& pattern, std::vector<int> amplitudes, bool cancel) {
    if (!amplitudes.empty() && amplitudes.size() != pattern.durations.size())
        throw ArgumentError("a pattern needs an amplitude for each of its durations");
    const std::string request = fmt::format("Vibrate ({0}, {1}, {2})", pattern.durations, amplitudes, cancel);
    if (!Begin(request, cancel))
        return;
    if (facts().apiLevel < EffectsApiLevel)
        return Play(request, pattern);

    if (!amplitudes.empty() && !HasAmplitudeControl()) {
        WarnOfLostAmplitude(request);
        amplitudes.clear();
    }
    std::ranges::transform(amplitudes, amplitudes.begin(), Strength);
    Play(request, Vibration::Waveform{pattern, std::move(amplitudes)});
}

void VibratePredefined(int effectId, bool cancel) {
    const std::string request = fmt::format("VibratePredefined ({0}, {1})", effectId, cancel);
    if (facts().apiLevel < PredefinedApiLevel)
        Report(logLevel::Warning, request, ": Device doesn't have predefined effects");
    else if (Begin(request, cancel))
        Play(request, Vibration::Predefined{effectId});
}

void Cancel() {
    if (HasVibrator())
        ports().vibrator->Cancel();
}

Vibration::Pattern ParsePattern(std::string_view text) {
    Vibration::Pattern pattern;
    for (const std::string_view piece : StringUtils::Split(text, ',')) {
        int milliseconds = 0;
        if (!StringUtils::TryParse(piece, milliseconds) || milliseconds < 0)
            throw FormatError("{0} is not a duration", Quote(piece));
        pattern.durations.push_back(milliseconds);
    }
    return pattern;
}

} // namespace VantorelTools::Internal::AndroidVibration
