#pragma once

#include "core/time/FrameRate.h"
#include "engine/app/Time.h"
#include "ui/widgets/ToggleView.h"

namespace VantorelTools {

/// Chooses between the high and the low frame rate, for this run only.
class HighFPSSettingsView : public ToggleView {
public:
    bool value() const override { return Time::targetFrameRate() == FrameRate::HighFPS; }
    void SetValue(bool high) override {
        Time::SetTargetFrameRate(high ? FrameRate::HighFPS : FrameRate::LowFPS);
    }

    BOOST_DESCRIBE_CLASS(HighFPSSettingsView, (ToggleView), (), (), ())
};

/// The framework has no sound, so its sound switches stay off.
class SilentSettingsView : public ToggleView {
public:
    bool value() const override { return false; }
    void SetValue(bool) override {}

    BOOST_DESCRIBE_CLASS(SilentSettingsView, (ToggleView), (), (), ())
};

class AudioSettingsView : public SilentSettingsView {
    BOOST_DESCRIBE_CLASS(AudioSettingsView, (SilentSettingsView), (), (), ())
};

class MusicSettingsView : public SilentSettingsView {
    BOOST_DESCRIBE_CLASS(MusicSettingsView, (SilentSettingsView), (), (), ())
};

class SoundSettingsView : public SilentSettingsView {
    BOOST_DESCRIBE_CLASS(SoundSettingsView, (SilentSettingsView), (), (), ())
};

} // namespace VantorelTools
