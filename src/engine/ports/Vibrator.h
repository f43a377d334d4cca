#pragma once

#include "engine/ports/Ports.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace Engine {

/// The system's ids of its ready-made effects.
struct PredefinedVibrations {
    int click = 0;
    int doubleClick = 0;
    int heavyClick = 0;
    int tick = 0;
};

struct VibratorFacts {
    /// Android: the API level, and whether the vibrator service could be obtained.
    int apiLevel = 1;
    bool serviceFound = false;
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
    int defaultAmplitude = 0;
    PredefinedVibrations predefined;

    /// iOS.
    bool supportsImpact = false;
};

namespace Vibration {

/// Durations in milliseconds, off and on by turns; `repeat` is the index to loop from, or -1.
struct Pattern {
    std::vector<std::int64_t> durations;
    int repeat = -1;
    bool operator==(const Pattern&) const = default;
};

/// The only single vibration below API level 26.
struct Plain {
    std::int64_t milliseconds = 0;
    bool operator==(const Plain&) const = default;
};

struct OneShot {
    std::int64_t milliseconds = 0;
    int amplitude = 0;
    bool operator==(const OneShot&) const = default;
};

/// A pattern with an amplitude for each duration, or with none.
struct Waveform {
    Pattern pattern;
    std::vector<int> amplitudes;
    bool operator==(const Waveform&) const = default;
};

struct Predefined {
    int id = 0;
    bool operator==(const Predefined&) const = default;
};

/// iOS: 0 is light, 1 medium, 2 heavy.
struct Impact {
    int style = 0;
    bool operator==(const Impact&) const = default;
};

using Any = std::variant<Plain, Pattern, OneShot, Waveform, Predefined, Impact>;

} // namespace Vibration

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual VibratorFacts facts() const = 0;

    /// Returns at once; the device plays the vibration by itself.
    virtual void Play(const Vibration::Any& vibration) = 0;
    virtual void Cancel() = 0;
};

} // namespace Engine
